#include "platform/surface/page_recorder.h"

namespace platform::surface {

QImage RecordedPage::Paint(const std::function<bool()>& giveUp) const
{
    QImage image;
    PaintOn(image, giveUp);
    return image;
}

void RecordedPage::PaintOn(QImage& image, const std::function<bool()>& giveUp) const
{
    ClearToBlankPage(image, PixelSize, DotsPerMeterX, DotsPerMeterY);
    Drawing.PaintOn(image, giveUp);
}

PageRecorder::PageRecorder(const PageCanvas& canvas, std::function<void(RecordedPage)> save,
                           std::function<void(const QString&)> load)
    : canvas_(canvas), save_(std::move(save)), load_(std::move(load))
{}

void PageRecorder::Paint(std::function<void(QPainter&)>)
{
    // Every drawing reaches PaintText or PaintLine; nothing is painted here.
    throw SurfaceError(errNotSupported, kNotSupportedText);
}

void PageRecorder::PaintText(const QString& fontName, float points, const QFont&, QPointF baseline, QColor colour,
                             const QString& text)
{
    drawing_.AddText(fontName, points, baseline, colour, text);
}

void PageRecorder::PaintLine(QColor colour, int width, Qt::PenStyle style, QPointF p1, QPointF p2, bool box)
{
    drawing_.AddLine(colour, width, style, p1, p2, box);
}

void PageRecorder::Cls()
{
    drawing_.Clear();
    ResetCursor();
}

void PageRecorder::EndDoc() { throw SurfaceError(errNotSupported, kNotSupportedText); }

void PageRecorder::SavePicture(const QString& path)
{
    const QImage& image = canvas_.Image();
    save_(RecordedPage{path, drawing_.Compacted(), image.size(), image.dotsPerMeterX(), image.dotsPerMeterY()});
}

void PageRecorder::LoadPicture(const QString& path)
{
    Cls();
    load_(path);
}

void PageRecorder::AbortPage() { Cls(); }

}  // namespace platform::surface
