#include "platform/surface/recording_surface.h"

#include "platform/files/system_error_text.h"
#include "platform/surface/page_image_file.h"

#include <algorithm>
#include <cerrno>

namespace platform::surface {
namespace {

// Half-width characters take half an em in the fixed faces: ASCII and half-width katakana.
bool IsHalfWidth(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u <= 0x7E) || (u >= 0xFF61 && u <= 0xFF9F);
}

}  // namespace

RecordingSurface::RecordingSurface(Device device) : device_(device) {}

float RecordingSurface::TextWidth(const QString& text) const
{
    float ems = 0.0f;
    for (QChar c : text)
        ems += IsHalfWidth(c) ? 0.5f : 1.0f;
    return ems * Em();
}

float RecordingSurface::TextHeight(const QString&) const { return Em(); }

void RecordingSurface::Cls()
{
    if (device_ == Device::Printer)
        throw SurfaceError(errNotSupported, kNotSupportedText);
    ++ClsCount;
    ResetCursor();
}

void RecordingSurface::EndDoc()
{
    if (device_ == Device::Canvas)
        throw SurfaceError(errNotSupported, kNotSupportedText);
    ++EndDocCount;
    ++finishedPages_;
    ResetCursor();
}

void RecordingSurface::SavePicture(const QString& path)
{
    if (device_ == Device::Printer)
        throw SurfaceError(errNotSupported, kNotSupportedText);
    if (FailSavePicture)
        throw SurfaceError(errPathFileAccess, PageImageNotWritten(path, platform::files::SystemErrorText(ENOENT)));
    SavedPictures.push_back({CurrentPage(), path});
    ++finishedPages_;
}

void RecordingSurface::LoadPicture(const QString& path)
{
    if (device_ == Device::Printer)
        throw SurfaceError(errNotSupported, kNotSupportedText);
    LoadedPictures << path;
}

void RecordingSurface::AbortPage()
{
    const int page = CurrentPage();
    std::erase_if(Texts, [page](const RecordedText& t) { return t.Page == page; });
    std::erase_if(Lines, [page](const RecordedLine& l) { return l.Page == page; });
}

QStringList RecordingSurface::TextsOn(int page) const
{
    QStringList out;
    for (const RecordedText& t : Texts)
        if (t.Page == page)
            out << t.Text;
    return out;
}

std::vector<RecordedText> RecordingSurface::TextsContaining(const QString& part) const
{
    std::vector<RecordedText> out;
    std::copy_if(Texts.begin(), Texts.end(), std::back_inserter(out),
                 [&part](const RecordedText& t) { return t.Text.contains(part); });
    return out;
}

void RecordingSurface::DrawText(float x, float y, const QString& text)
{
    Texts.push_back({CurrentPage(), x, y, FontName(), FontSize(), ForeColor(), text});
}

void RecordingSurface::DrawLine(float x1, float y1, float x2, float y2, VbColor colour, bool box)
{
    Lines.push_back({CurrentPage(), x1, y1, x2, y2, colour, DrawWidth(), DrawStyle(), box});
}

}  // namespace platform::surface
