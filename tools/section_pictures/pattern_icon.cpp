#include "tools/section_pictures/pattern_icon.h"

#include "tools/section_pictures/plan_geometry.h"

#include <QPainter>
#include <QPen>
#include <QTransform>
#include <cmath>

namespace quorvel::section_pictures {

namespace {

// Every corner and end point is moved to a pixel centre, so one-pixel lines come out crisp and walls of
// equal thickness stay equal; curves keep their smoothing.
QPointF snap(QPointF p) { return {std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5}; }

QPainterPath snapped(const QPainterPath& path, const QTransform& toIcon)
{
    QPainterPath mapped = toIcon.map(path);
    for (int i = 0; i < mapped.elementCount(); ++i) {
        const QPainterPath::Element e = mapped.elementAt(i);
        const QPointF p = snap(QPointF(e.x, e.y));
        mapped.setElementPositionAt(i, p.x(), p.y());
    }
    return mapped;
}

}  // namespace

QImage renderPatternIcon(const ColumnBasePattern& pattern)
{
    const PlanGeometry g = planGeometry(pattern.shape);
    const double half = kIconSize.width() / 2.0;
    // Centred on a pixel corner with a one-pixel margin: mirrored parts then land on mirrored pixels.
    QTransform toIcon;
    toIcon.translate(half, half);
    const double scale = (half - 1.5) / g.plateHalf;
    toIcon.scale(scale, scale);

    QImage image(kIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(QColor(0xe8, 0xe8, 0xe8));
        p.drawPath(snapped(plateOutline(pattern, g), toIcon));

        // Ribs as single mid-grey lines, lighter than the column so the section still stands out.
        p.setPen(QPen(QColor(0x78, 0x78, 0x78), 1.0, Qt::SolidLine, Qt::FlatCap));
        for (const QLineF& rib : ribCentrelines(pattern, g)) {
            const QPointF from = snap(toIcon.map(rib.p1())), to = snap(toIcon.map(rib.p2()));
            p.drawLine(from, to);
        }

        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawPath(snapped(columnOutline(pattern, g), toIcon));

        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const QPointF& bolt : boltCentres(pattern, g))
            p.drawEllipse(snap(toIcon.map(bolt)), 1.6, 1.6);
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace quorvel::section_pictures
