#include "tools/section_pictures/plan_geometry.h"

#include <QTransform>
#include <cmath>
#include <numbers>

namespace quorvel::section_pictures {

PlanGeometry planGeometry(ColumnShape shape)
{
    PlanGeometry g;
    switch (shape) {
    case ColumnShape::HSection: g.cornerRadius = 4; break;
    case ColumnShape::Box: break;
    case ColumnShape::RoundPipe:
        // The 45° bolts must clear the pipe's outline so the diameter's extension lines pass between them.
        g.columnHalf = 36;
        g.boltOffset = 62;
        break;
    case ColumnShape::DiagonalBox:
        g.columnHalf = 32;
        g.cornerRadius = 10;
        g.boltOffset = 60;
        break;
    }
    return g;
}

QPainterPath plateOutline(const ColumnBasePattern& pattern, const PlanGeometry& g)
{
    QPainterPath path;
    const double p = g.plateHalf;
    if (pattern.shape == ColumnShape::RoundPipe)
        path.addEllipse(QPointF(0, 0), p, p);
    else
        path.addRect(-p, -p, 2 * p, 2 * p);
    return path;
}

namespace {

// Flanges across x, web along x; the root fillets are drawn as quadratic curves, close enough at this size.
QPainterPath hSection(const PlanGeometry& g)
{
    const double h = g.columnHalf, b = g.flangeHalfWidth, tf = g.flangeThickness, w = g.webThickness / 2,
                 r = g.cornerRadius;
    const double inner = h - tf;
    QPainterPath path;
    path.moveTo(-h, -b);
    path.lineTo(-inner, -b);
    path.lineTo(-inner, -w - r);
    path.quadTo(-inner, -w, -inner + r, -w);
    path.lineTo(inner - r, -w);
    path.quadTo(inner, -w, inner, -w - r);
    path.lineTo(inner, -b);
    path.lineTo(h, -b);
    path.lineTo(h, b);
    path.lineTo(inner, b);
    path.lineTo(inner, w + r);
    path.quadTo(inner, w, inner - r, w);
    path.lineTo(-inner + r, w);
    path.quadTo(-inner, w, -inner, w + r);
    path.lineTo(-inner, b);
    path.lineTo(-h, b);
    path.closeSubpath();
    return path;
}

QPainterPath boxSection(const PlanGeometry& g)
{
    const double h = g.columnHalf, t = g.wallThickness, r = g.cornerRadius;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRoundedRect(-h, -h, 2 * h, 2 * h, r, r);
    path.addRoundedRect(-h + t, -h + t, 2 * (h - t), 2 * (h - t), r - t, r - t);
    return path;
}

QPainterPath pipeSection(const PlanGeometry& g)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(QPointF(0, 0), g.columnHalf, g.columnHalf);
    const double inner = g.columnHalf - g.wallThickness;
    path.addEllipse(QPointF(0, 0), inner, inner);
    return path;
}

}  // namespace

QPainterPath columnOutline(const ColumnBasePattern& pattern, const PlanGeometry& g)
{
    switch (pattern.shape) {
    case ColumnShape::HSection: return hSection(g);
    case ColumnShape::Box: return boxSection(g);
    case ColumnShape::RoundPipe: return pipeSection(g);
    case ColumnShape::DiagonalBox: return QTransform().rotate(45).map(boxSection(g));
    }
    return {};
}

std::vector<QPointF> boltCentres(const ColumnBasePattern& pattern, const PlanGeometry& g)
{
    const double d = g.boltOffset;
    const std::vector<QPointF> corners{{-d, -d}, {d, -d}, {d, d}, {-d, d}};
    const std::vector<QPointF> onAxes{{d, 0}, {0, -d}, {-d, 0}, {0, d}};
    switch (pattern.bolts) {
    case BoltLayout::FourCorners: return corners;
    case BoltLayout::FourOnAxes: return onAxes;
    case BoltLayout::EightAround: {
        std::vector<QPointF> all = corners;
        all.insert(all.end(), onAxes.begin(), onAxes.end());
        return all;
    }
    case BoltLayout::Circle: {
        // One bolt on the x axis, as the bolt-circle calculation counts them.
        std::vector<QPointF> ring;
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            ring.emplace_back(d * std::cos(a), -d * std::sin(a));
        }
        return ring;
    }
    }
    return {};
}

std::vector<QLineF> ribCentrelines(const ColumnBasePattern& pattern, const PlanGeometry& g)
{
    const double h = g.columnHalf, end = g.ribEnd;
    std::vector<QLineF> ribs;
    // Each rib outside the column, repeated on the four (or two) sides by symmetry.
    auto bothFlanges = [&](double y) {
        ribs.emplace_back(h, y, end, y);
        ribs.emplace_back(-h, y, -end, y);
    };
    auto allFaces = [&](double along) {
        const double inside = h - g.wallThickness;
        for (double s : {-1.0, 1.0}) {
            ribs.emplace_back(s * inside, along, s * end, along);
            ribs.emplace_back(along, s * inside, along, s * end);
        }
    };
    switch (pattern.ribs) {
    case RibLayout::None: break;
    case RibLayout::HMidDepth:
        ribs.emplace_back(0, -g.webThickness / 2, 0, -g.flangeHalfWidth);
        ribs.emplace_back(0, g.webThickness / 2, 0, g.flangeHalfWidth);
        break;
    case RibLayout::HWebLineAndTips: {
        const double tip = g.flangeHalfWidth - g.ribThickness / 2;
        bothFlanges(-tip);
        bothFlanges(tip);
        bothFlanges(0);
        break;
    }
    case RibLayout::HWebLine: bothFlanges(0); break;
    case RibLayout::BoxCornersAndFaces: allFaces(0); [[fallthrough]];
    case RibLayout::BoxCorners: {
        const double wall = h - g.wallThickness / 2;
        allFaces(-wall);
        allFaces(wall);
        break;
    }
    }
    return ribs;
}

QPainterPath ribOutline(const QLineF& centreline, double thickness)
{
    const QPointF n = QPointF(-centreline.dy(), centreline.dx()) / centreline.length() * (thickness / 2);
    QPainterPath path;
    path.moveTo(centreline.p1() + n);
    path.lineTo(centreline.p2() + n);
    path.lineTo(centreline.p2() - n);
    path.lineTo(centreline.p1() - n);
    path.closeSubpath();
    return path;
}

}  // namespace quorvel::section_pictures
