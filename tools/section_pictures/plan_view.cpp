#include "tools/section_pictures/plan_view.h"

#include "tools/section_pictures/drafting.h"
#include "tools/section_pictures/plan_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace quorvel::section_pictures {

namespace {

const QColor kPlateFill(0xf0, 0xf0, 0xf0);
const QColor kSteelFill(0x70, 0x70, 0x70);
const QColor kRibFill(0xb8, 0xb8, 0xb8);

constexpr double kNearTier = 13;  // first dimension tier, beyond the plate edge
constexpr double kFarTier = 31;   // second tier

// Captions of the pattern's input boxes, as the input panel labels them.
struct Captions {
    QString depth, width, thickness, flange, radius, plateX, plateY, boltX, boltY;
};

Captions captionsFor(ColumnShape shape)
{
    switch (shape) {
    case ColumnShape::HSection: return {"H", "B", "t1", "t2", "r", "Bx", "By", "dtx", "dty"};
    case ColumnShape::Box: return {"Dx", "Dy", "t", "", "r", "Bx", "By", "dtx", "dty"};
    case ColumnShape::RoundPipe: return {"φ", "", "t", "", "", "RR", "", "a", ""};
    case ColumnShape::DiagonalBox: return {"Dx", "Dy", "t", "", "r", "Bx", "By", "dtx", "dty"};
    }
    return {};
}

class PlanView {
public:
    PlanView(QPainter& painter, const ColumnBasePattern& pattern)
        : p_(painter), pattern_(pattern), g_(planGeometry(pattern.shape)), plate_(plateOutline(pattern, g_)),
          d_(painter, pictureStyle(), [this](QPointF at) { return plate_.contains(at) ? kPlateFill : Qt::white; }),
          c_(captionsFor(pattern.shape)), near_(g_.plateHalf + kNearTier), far_(g_.plateHalf + kFarTier)
    {}

    void draw()
    {
        drawBody();
        drawAxes();
        switch (pattern_.shape) {
        case ColumnShape::HSection: hDimensions(); break;
        case ColumnShape::Box: boxDimensions(); break;
        case ColumnShape::RoundPipe: pipeDimensions(); break;
        case ColumnShape::DiagonalBox: diagonalDimensions(); break;
        }
    }

private:
    void drawBody()
    {
        p_.setPen(QPen(Qt::black, pictureStyle().objectWidth));
        p_.setBrush(kPlateFill);
        p_.drawPath(plate_);

        const double reach = g_.plateHalf + 6;
        d_.centreLine({-reach, 0}, {reach, 0});
        d_.centreLine({0, -reach}, {0, reach});
        if (pattern_.bolts == BoltLayout::Circle) {
            QPen pen(Qt::black, 0.7, Qt::CustomDashLine);
            pen.setDashPattern({12, 3, 2, 3});
            p_.setPen(pen);
            p_.setBrush(Qt::NoBrush);
            p_.drawEllipse(QPointF(0, 0), g_.boltOffset, g_.boltOffset);
        }

        p_.setPen(QPen(Qt::black, 1.0));
        p_.setBrush(kRibFill);
        for (const QLineF& rib : ribCentrelines(pattern_, g_))
            p_.drawPath(ribOutline(rib, g_.ribThickness));

        p_.setPen(QPen(Qt::black, pictureStyle().objectWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p_.setBrush(kSteelFill);
        p_.drawPath(columnOutline(pattern_, g_));

        for (const QPointF& bolt : boltCentres(pattern_, g_))
            drawBolt(bolt);
    }

    void drawBolt(QPointF centre)
    {
        p_.setPen(QPen(Qt::black, 1.2));
        p_.setBrush(Qt::white);
        p_.drawEllipse(centre, g_.boltRadius, g_.boltRadius);
        p_.setBrush(Qt::black);
        p_.setPen(Qt::NoPen);
        p_.drawEllipse(centre, 2.0, 2.0);
    }

    // A small x/y sign in the free corner below the plate on the left, so the x and y of the captions read
    // the right way round.
    void drawAxes()
    {
        const QPointF origin(-g_.plateHalf - 26, g_.plateHalf + 30);
        const double length = 18;
        p_.setPen(QPen(Qt::black, 1.0));
        p_.drawLine(origin, origin + QPointF(length, 0));
        p_.drawLine(origin, origin - QPointF(0, length));
        d_.arrowhead(origin + QPointF(length, 0), origin);
        d_.arrowhead(origin - QPointF(0, length), origin);
        d_.label(origin + QPointF(length + 1, 7), "x");
        d_.label(origin + QPointF(7, -length - 1), "y");
    }

    // dtx from the vertical centre line to the bolt column on the right, dty from the horizontal centre
    // line up to the top bolt row; both on the bolt nearest the top-left or top-right corner.
    void boltDimensions(QPointF xBolt, QPointF yBolt)
    {
        const double r = g_.boltRadius;
        d_.dimension({0, -near_}, {0, -near_}, xBolt, {xBolt.x(), -near_}, c_.boltX, 0, r);
        d_.dimension({-near_, 0}, {-near_, 0}, yBolt, {-near_, yBolt.y()}, c_.boltY, 0, r);
    }

    void plateDimensions(double tier)
    {
        const double p = g_.plateHalf;
        d_.dimension({-p, p}, {-p, tier}, {p, p}, {p, tier}, c_.plateX);
        d_.dimension({p, p}, {tier, p}, {p, -p}, {tier, -p}, c_.plateY);
    }

    double ribReachBeyond(double face) const { return pattern_.ribs == RibLayout::None ? 0 : g_.ribEnd - face; }

    void hDimensions()
    {
        const double h = g_.columnHalf, b = g_.flangeHalfWidth, tf = g_.flangeThickness, w = g_.webThickness / 2;
        const double d = g_.boltOffset;
        boltDimensions({d, -d}, {-d, -d});
        plateDimensions(far_);
        d_.dimension({-h, b}, {-h, near_}, {h, b}, {h, near_}, c_.depth);
        // The flange-tip ribs of TypⅡ-2 lie on the width's extension lines: start those beyond the ribs.
        const double tipRibs = pattern_.ribs == RibLayout::HWebLineAndTips ? ribReachBeyond(h) : 0;
        d_.dimension({h, b}, {near_, b}, {h, -b}, {near_, -b}, c_.width, tipRibs, tipRibs);

        const double inner = h - tf;
        d_.leader({-h + tf / 2 - 14, -near_}, {-h + tf / 2, -b - 0.5}, c_.flange);
        d_.leader({-20, -21}, {-25, -w - 0.3}, c_.thickness);
        const double r = g_.cornerRadius;
        d_.leader({-21, 20}, {-inner + r * 0.3, w + r * 0.3}, c_.radius);
    }

    void boxDimensions()
    {
        const double h = g_.columnHalf, t = g_.wallThickness, R = g_.cornerRadius;
        const double d = g_.boltOffset;
        if (pattern_.bolts == BoltLayout::FourOnAxes)
            boltDimensions({d, 0}, {0, -d});
        else
            boltDimensions({d, -d}, {-d, -d});
        plateDimensions(far_);
        const double past = ribReachBeyond(h);
        d_.dimension({-h, h}, {-h, near_}, {h, h}, {h, near_}, c_.depth, past, past);
        d_.dimension({h, h}, {near_, h}, {h, -h}, {near_, -h}, c_.width, past, past);

        d_.leader({-18, -17}, {-18, -h + t + 0.3}, c_.thickness);
        const QPointF corner(h - R, -(h - R));
        const QPointF outward(std::sqrt(0.5), -std::sqrt(0.5));
        d_.leader(corner - outward * 14, corner + outward * R, c_.radius);
    }

    void pipeDimensions()
    {
        const double R = g_.columnHalf, p = g_.plateHalf, d = g_.boltOffset;
        d_.dimension({-R, 0}, {-R, near_}, {R, 0}, {R, near_}, c_.depth);
        d_.dimension({-p, 0}, {-p, far_}, {p, 0}, {p, far_}, c_.plateX);
        d_.dimension({R, 0}, {R, -near_}, {d, 0}, {d, -near_}, c_.boltX, 0, g_.boltRadius);

        // In the free ring between the pipe and the bolts, below the x axis on the left.
        auto polar = [](double radius, double degrees) {
            const double a = degrees * std::numbers::pi / 180;
            return QPointF(radius * std::cos(a), -radius * std::sin(a));
        };
        d_.leader(polar(50, 202.5), polar(R + 0.5, 215), c_.thickness);
    }

    void diagonalDimensions()
    {
        const double s = std::sqrt(0.5);
        const double h = g_.columnHalf, apex = h / s, d = g_.boltOffset;
        boltDimensions({d, -d}, {-d, -d});
        plateDimensions(near_);

        // The faces are measured square to themselves, on the two upper faces.
        const double offset = 11;
        const QPointF top(0, -apex), right(apex, 0), left(-apex, 0);
        const QPointF nRight(s, -s), nLeft(-s, -s);
        d_.dimension(top, top + nRight * offset, right, right + nRight * offset, c_.depth);
        d_.dimension(left, left + nLeft * offset, top, top + nLeft * offset, c_.width);

        // Thickness and corner radius on the lower right, where nothing else is drawn.
        const QPointF faceDir(-s, s);  // along the lower-right face
        const QPointF faceOut(s, s);   // square to it, outwards
        const QPointF faceMid = (right + QPointF(0, apex)) / 2;
        d_.leader(faceMid + faceDir * 10 + faceOut * 18, faceMid + faceDir * 10 + faceOut * 0.5, c_.thickness);
        const double R = g_.cornerRadius;
        const QPointF arcCentre(0, apex - R / s);
        const double a = std::numbers::pi / 2 - 0.45;  // a little off the apex, clear of the centre line
        const QPointF arcPoint = arcCentre + QPointF(std::cos(a), std::sin(a)) * R;
        d_.leader(arcPoint + QPointF(std::cos(a), std::sin(a)) * 18 + QPointF(6, 0), arcPoint, c_.radius);
    }

    QPainter& p_;
    const ColumnBasePattern& pattern_;
    PlanGeometry g_;
    QPainterPath plate_;
    Drafting d_;
    Captions c_;
    double near_, far_;
};

}  // namespace

QImage renderPlanView(const ColumnBasePattern& pattern)
{
    QImage image(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The pipe has no dimensions at the sides; the others carry two tiers on the right and one on the left.
        painter.translate(pattern.shape == ColumnShape::RoundPipe ? 120 : 112, 110);
        PlanView(painter, pattern).draw();
    }
    // Grey only: the GIF palette then holds every shade exactly.
    return image.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace quorvel::section_pictures
