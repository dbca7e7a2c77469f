#include "tools/section_pictures/drafting.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace quorvel::section_pictures {

DraftingStyle pictureStyle()
{
    DraftingStyle style;
    style.labelFont = QFont(QStringLiteral("IPAPGothic"));
    style.labelFont.setPixelSize(12);
    style.labelFont.setHintingPreference(QFont::PreferFullHinting);
    return style;
}

Drafting::Drafting(QPainter& painter, DraftingStyle style, std::function<QColor(QPointF)> backgroundAt)
    : p_(painter), style_(std::move(style)), backgroundAt_(std::move(backgroundAt))
{}

namespace {

QPointF unit(QPointF from, QPointF to)
{
    const QLineF line(from, to);
    const double length = line.length();
    return length > 0 ? QPointF(line.dx(), line.dy()) / length : QPointF();
}

}  // namespace

void Drafting::thinLine(QPointF from, QPointF to)
{
    p_.setPen(QPen(Qt::black, style_.thinWidth, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(from, to);
}

void Drafting::arrowhead(QPointF tip, QPointF towards)
{
    const QPointF along = unit(tip, towards);
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip + along * style_.arrowLength;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(base + across * style_.arrowHalfWidth);
    head.lineTo(base - across * style_.arrowHalfWidth);
    head.closeSubpath();
    p_.fillPath(head, Qt::black);
}

QSizeF Drafting::labelSize(const QString& text) const
{
    const QFontMetricsF metrics(style_.labelFont);
    return {metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()};
}

void Drafting::label(QPointF centre, const QString& text)
{
    const QSizeF size = labelSize(text);
    const QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    p_.fillRect(box.adjusted(-1.5, 0, 1.5, 0), backgroundAt_(centre));
    p_.setFont(style_.labelFont);
    p_.setPen(Qt::black);
    p_.drawText(box, Qt::AlignCenter, text);
}

void Drafting::dimension(QPointF a, QPointF la, QPointF b, QPointF lb, const QString& text, double aStart,
                         double bStart)
{
    auto extension = [&](QPointF feature, QPointF onLine, double start) {
        if (QLineF(feature, onLine).length() < 0.5)
            return;
        const QPointF out = unit(feature, onLine);
        thinLine(feature + out * (style_.extensionGap + start), onLine + out * style_.extensionOvershoot);
    };
    extension(a, la, aStart);
    extension(b, lb, bStart);

    const double length = QLineF(la, lb).length();
    const QSizeF size = labelSize(text);
    const double room = length - 2 * style_.arrowLength;
    const QPointF along = unit(la, lb);
    const double needed = std::abs(along.x()) * size.width() + std::abs(along.y()) * size.height() + 4;
    if (room >= needed) {
        thinLine(la, lb);
        arrowhead(la, lb);
        arrowhead(lb, la);
        label((la + lb) / 2, text);
    } else {
        // Too short for arrows and label inside: arrows come in from outside, the label follows the far end.
        const double tail = style_.arrowLength + 4;
        thinLine(la - along * tail, lb + along * tail);
        arrowhead(la, la - along);
        arrowhead(lb, lb + along);
        label(lb + along * (tail + needed / 2 + 1), text);
    }
}

void Drafting::leader(QPointF labelCentre, QPointF target, const QString& text)
{
    const QSizeF size = labelSize(text);
    // Leave the label's box along the line towards the target.
    const QPointF dir = unit(labelCentre, target);
    const double tx = dir.x() != 0 ? (size.width() / 2 + 1) / std::abs(dir.x()) : 1e9;
    const double ty = dir.y() != 0 ? (size.height() / 2) / std::abs(dir.y()) : 1e9;
    const QPointF start = labelCentre + dir * std::min(tx, ty);
    thinLine(start, target);
    arrowhead(target, start);
    label(labelCentre, text);
}

void Drafting::centreLine(QPointF from, QPointF to)
{
    QPen pen(Qt::black, style_.thinWidth * 0.85, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({12, 3, 2, 3});
    p_.setPen(pen);
    p_.drawLine(from, to);
}

}  // namespace quorvel::section_pictures
