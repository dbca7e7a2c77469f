#include "platform/surface/painted_surface.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace platform::surface {
namespace {

QColor ToQColor(VbColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Qt::PenStyle ToPenStyle(std::int16_t style, std::int16_t width)
{
    // Broken styles only exist for one-pixel lines; wider lines are drawn solid.
    if (width > 1 && style >= vbDash && style <= vbDashDotDot)
        return Qt::SolidLine;
    switch (style) {
    case vbDash: return Qt::DashLine;
    case vbDot: return Qt::DotLine;
    case vbDashDot: return Qt::DashDotLine;
    case vbDashDotDot: return Qt::DashDotDotLine;
    case vbInvisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

}  // namespace

QFont ReportFont(const QString& name, float points)
{
    QFont font(name);
    if (points > 0.0f)
        font.setPointSizeF(points);
    return font;
}

void PaintTextOn(QPainter& painter, const QFont& font, QPointF baseline, QColor colour, const QString& text)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

void PaintLineOn(QPainter& painter, QColor colour, int width, Qt::PenStyle style, QPointF p1, QPointF p2, bool box)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setStyle(style);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (box)
        painter.drawRect(QRectF(p1, p2).normalized());
    else
        painter.drawLine(p1, p2);
}

const PaintedSurface::FontOnDevice& PaintedSurface::CurrentFont() const
{
    const QPaintDevice& device = MetricsDevice();
    const int dpi = device.logicalDpiY();
    if (!font_ || font_->name != FontName() || font_->size != FontSize() || font_->dpi != dpi) {
        const QFont font = ReportFont(FontName(), FontSize());
        font_.emplace(FontOnDevice{FontName(), FontSize(), dpi, font, QFontMetricsF(font, &device)});
    }
    return *font_;
}

float PaintedSurface::TextWidth(const QString& text) const
{
    return static_cast<float>(CurrentFont().metrics.horizontalAdvance(text) / PixelsPerMmX());
}

float PaintedSurface::TextHeight(const QString&) const
{
    return static_cast<float>(CurrentFont().metrics.height() / PixelsPerMmY());
}

void PaintedSurface::DrawText(float x, float y, const QString& text)
{
    const FontOnDevice& current = CurrentFont();
    const QPointF baseline(x * PixelsPerMmX(), y * PixelsPerMmY() + current.metrics.ascent());
    PaintText(current.name, current.size, current.font, baseline, ToQColor(ForeColor()), text);
}

void PaintedSurface::DrawLine(float x1, float y1, float x2, float y2, VbColor colour, bool box)
{
    const QPointF p1(x1 * PixelsPerMmX(), y1 * PixelsPerMmY());
    const QPointF p2(x2 * PixelsPerMmX(), y2 * PixelsPerMmY());
    PaintLine(ToQColor(colour), DrawWidth(), ToPenStyle(DrawStyle(), DrawWidth()), p1, p2, box);
}

void PaintedSurface::PaintText(const QString&, float, const QFont& font, QPointF baseline, QColor colour,
                               const QString& text)
{
    Paint([=](QPainter& painter) { PaintTextOn(painter, font, baseline, colour, text); });
}

void PaintedSurface::PaintLine(QColor colour, int width, Qt::PenStyle style, QPointF p1, QPointF p2, bool box)
{
    Paint([=](QPainter& painter) { PaintLineOn(painter, colour, width, style, p1, p2, box); });
}

}  // namespace platform::surface
