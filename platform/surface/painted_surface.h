// Measuring and drawing through QPainter, shared by the page canvas and the printer.
// Report coordinates are millimetres; fonts are realised in points at the device's own resolution,
// never stretched by the millimetre scale, as the old devices did.
#pragma once

#include "platform/surface/surface_base.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace platform::surface {

// The report font as every painted surface realises it: the family, and the size in points when one is set.
QFont ReportFont(const QString& name, float points);
// The two ways a report page is painted, in device pixels. Whether a page is painted at once or replayed
// later from its recorded drawing, it goes through these, so both give the same pixels.
void PaintTextOn(QPainter& painter, const QFont& font, QPointF baseline, QColor colour, const QString& text);
void PaintLineOn(QPainter& painter, QColor colour, int width, Qt::PenStyle style, QPointF p1, QPointF p2, bool box);

class PaintedSurface : public SurfaceBase {
public:
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;

protected:
    // The device the fonts are measured on.
    virtual const QPaintDevice& MetricsDevice() const = 0;
    // Device pixels per millimetre of the page, across and down.
    virtual double PixelsPerMmX() const = 0;
    virtual double PixelsPerMmY() const = 0;
    // Runs one drawing operation on the device (or keeps it for later).
    virtual void Paint(std::function<void(QPainter&)> op) = 0;

    void DrawText(float x, float y, const QString& text) override;
    void DrawLine(float x1, float y1, float x2, float y2, VbColor colour, bool box) override;

    // A text or a line placed on the device; by default painted through Paint. A surface that keeps the
    // page's drawing for later takes them here instead.
    virtual void PaintText(const QString& fontName, float points, const QFont& font, QPointF baseline, QColor colour,
                           const QString& text);
    virtual void PaintLine(QColor colour, int width, Qt::PenStyle style, QPointF p1, QPointF p2, bool box);

private:
    struct FontOnDevice {
        QString name;
        float size;
        int dpi;
        QFont font;
        QFontMetricsF metrics;
        // Widths of the texts measured at this font: a report measures the same labels and units on
        // every page, and shaping a text costs far more than looking it up.
        QHash<QString, qreal> widths;
    };
    // The current font realised on the device. The fonts a report switches between are kept until the
    // name, size or resolution changes: a new font has to find its font engine again, which costs more
    // than the measuring and drawing it serves.
    const FontOnDevice& CurrentFont() const;

    mutable std::vector<std::unique_ptr<FontOnDevice>> fonts_;
    mutable FontOnDevice* current_ = nullptr;
};

}  // namespace platform::surface
