#include "platform/surface/page_canvas.h"

#include "platform/files/system_error_text.h"
#include "platform/surface/display_list.h"
#include "platform/surface/page_image_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace platform::surface {

PageCanvas::PageCanvas(QSize pixelSize, double logicalDpi, QSizeF pageMm)
    : logicalDpi_(logicalDpi), pageMm_(pageMm), image_(BlankImage(pixelSize))
{}

QImage PageCanvas::BlankImage(QSize pixelSize) const
{
    const int dotsPerMeter = static_cast<int>(std::lround(logicalDpi_ / 0.0254));
    return BlankPageImage(pixelSize, dotsPerMeter, dotsPerMeter);
}

void PageCanvas::SetPixelSize(QSize pixelSize)
{
    image_ = BlankImage(pixelSize);
    ResetCursor();
}

void PageCanvas::Paint(std::function<void(QPainter&)> op)
{
    QPainter painter(&image_);
    op(painter);
}

void PageCanvas::Cls()
{
    image_.fill(Qt::white);
    ResetCursor();
}

void PageCanvas::EndDoc() { throw SurfaceError(errNotSupported, kNotSupportedText); }

void PageCanvas::SavePicture(const QString& path) { WritePageImage(image_, path); }

void PageCanvas::LoadPicture(const QString& path)
{
    image_.fill(Qt::white);
    ResetCursor();
    if (!QFileInfo(path).isFile())
        return;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw SurfaceError(
            errInvalidPicture,
            QStringLiteral("ページの画像「%1」は画像として読み込めません。").arg(platform::files::PlaceOf(path)));
    QPainter painter(&image_);
    painter.drawImage(QPoint(0, 0), picture);
}

void PageCanvas::ShowPicture(const QImage& picture)
{
    Cls();
    QPainter painter(&image_);
    painter.drawImage(QPoint(0, 0), picture);
}

void PageCanvas::AbortPage() { Cls(); }

}  // namespace platform::surface
