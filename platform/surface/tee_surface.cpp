#include "platform/surface/tee_surface.h"

namespace platform::surface {

template <typename F> void TeeSurface::Both(F&& call)
{
    call(primary_);
    call(secondary_);
    secondary_.SetCurrentX(primary_.CurrentX());
    secondary_.SetCurrentY(primary_.CurrentY());
}

void TeeSurface::SetCurrentX(float x)
{
    Both([&](ReportSurface& s) { s.SetCurrentX(x); });
}

void TeeSurface::SetCurrentY(float y)
{
    Both([&](ReportSurface& s) { s.SetCurrentY(y); });
}

void TeeSurface::SetFontName(const QString& name)
{
    Both([&](ReportSurface& s) { s.SetFontName(name); });
}

void TeeSurface::SetFontSize(float points)
{
    Both([&](ReportSurface& s) { s.SetFontSize(points); });
}

void TeeSurface::SetForeColor(VbColor colour)
{
    Both([&](ReportSurface& s) { s.SetForeColor(colour); });
}

void TeeSurface::SetDrawWidth(std::int16_t width)
{
    Both([&](ReportSurface& s) { s.SetDrawWidth(width); });
}

void TeeSurface::SetDrawStyle(std::int16_t style)
{
    Both([&](ReportSurface& s) { s.SetDrawStyle(style); });
}

void TeeSurface::Print(const QString& text)
{
    Both([&](ReportSurface& s) { s.Print(text); });
}

void TeeSurface::PrintLine(const QString& text)
{
    Both([&](ReportSurface& s) { s.PrintLine(text); });
}

void TeeSurface::Line(float x1, float y1, float x2, float y2, std::optional<VbColor> colour)
{
    Both([&](ReportSurface& s) { s.Line(x1, y1, x2, y2, colour); });
}

void TeeSurface::Box(float x1, float y1, float x2, float y2, std::optional<VbColor> colour)
{
    Both([&](ReportSurface& s) { s.Box(x1, y1, x2, y2, colour); });
}

void TeeSurface::Cls()
{
    Both([](ReportSurface& s) { s.Cls(); });
}

void TeeSurface::EndDoc()
{
    Both([](ReportSurface& s) { s.EndDoc(); });
}

void TeeSurface::SavePicture(const QString& path)
{
    Both([&](ReportSurface& s) { s.SavePicture(path); });
}

void TeeSurface::LoadPicture(const QString& path)
{
    Both([&](ReportSurface& s) { s.LoadPicture(path); });
}

void TeeSurface::AbortPage()
{
    Both([](ReportSurface& s) { s.AbortPage(); });
}

}  // namespace platform::surface
