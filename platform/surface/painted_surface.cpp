#include "platform/surface/painted_surface.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace platform::surface {
namespace {

QColor ToQColor(VbColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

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

namespace {

// Bounds of what is kept: a report uses a handful of fonts and a few thousand different texts.
constexpr std::size_t kKeptFonts = 16;
constexpr qsizetype kKeptWidths = 32768;

}  // namespace

const PaintedSurface::FontOnDevice& PaintedSurface::CurrentFont() const
{
    const int dpi = MetricsDevice().logicalDpiY();
    const auto matches = [&](const FontOnDevice& f) {
        return f.name == FontName() && f.size == FontSize() && f.dpi == dpi;
    };
    if (current_ && matches(*current_))
        return *current_;
    for (const auto& kept : fonts_) {
        if (matches(*kept)) {
            current_ = kept.get();
            return *current_;
        }
    }
    if (fonts_.size() >= kKeptFonts)
        fonts_.clear();
    const QFont font = ReportFont(FontName(), FontSize());
    fonts_.push_back(std::make_unique<FontOnDevice>(
        FontOnDevice{FontName(), FontSize(), dpi, font, QFontMetricsF(font, &MetricsDevice()), {}}));
    current_ = fonts_.back().get();
    return *current_;
}

float PaintedSurface::TextWidth(const QString& text) const
{
    const FontOnDevice& current = CurrentFont();
    auto& widths = current_->widths;
    auto kept = widths.constFind(text);
    if (kept == widths.constEnd()) {
        if (widths.size() >= kKeptWidths)
            widths.clear();
        kept = widths.insert(text, current.metrics.horizontalAdvance(text));
    }
    return static_cast<float>(*kept / PixelsPerMmX());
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
