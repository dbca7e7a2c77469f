// The preview's page canvas: one page drawn on an image whose scale is the page in millimetres.
// Each finished page is saved as a picture file (PNG data under the name the caller gives).
#pragma once

#include "platform/surface/painted_surface.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

namespace platform::surface {

class PageCanvas : public PaintedSurface {
public:
    // pixelSize: the canvas on screen; logicalDpi: the screen's resolution, which sizes the fonts;
    // pageMm: the scale, the page's width and height in millimetres.
    PageCanvas(QSize pixelSize, double logicalDpi, QSizeF pageMm = QSizeF(211.0, 297.0));

    const QImage& Image() const { return image_; }
    QSizeF PageMm() const { return pageMm_; }
    // New canvas size; the page becomes blank.
    void SetPixelSize(QSize pixelSize);

    void Cls() override;
    void EndDoc() override;
    void SavePicture(const QString& path) override;
    // A missing file shows a blank page; an unreadable one is an error.
    void LoadPicture(const QString& path) override;
    // Shows a page image already in memory, as loading its file would.
    void ShowPicture(const QImage& picture);
    void AbortPage() override;

protected:
    const QPaintDevice& MetricsDevice() const override { return image_; }
    double PixelsPerMmX() const override { return image_.width() / pageMm_.width(); }
    double PixelsPerMmY() const override { return image_.height() / pageMm_.height(); }
    void Paint(std::function<void(QPainter&)> op) override;

private:
    QImage BlankImage(QSize pixelSize) const;

    double logicalDpi_;
    QSizeF pageMm_;
    QImage image_;
};

}  // namespace platform::surface
