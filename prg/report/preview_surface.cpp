#include "prg/report/preview_surface.h"

#include "platform/surface/page_canvas.h"

#include <QSize>
#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// A scroll bar's range is whole twips; a Single assigned to it rounds to the nearest, halves to even.
int WholeTwips(float twips) { return static_cast<int>(std::lrint(twips)); }

}  // namespace

PreviewSurface::PreviewSurface(PreviewControls& controls, const PageModel& page, ReportOptions& options,
                               platform::surface::PageCanvas& canvas, QString blankPagePath, double twipsPerPixel)
    : c_(controls), page_(page), options_(options), canvas_(canvas), blankPagePath_(std::move(blankPagePath)),
      twipsPerPixel_(twipsPerPixel)
{}

int PreviewSurface::Pixels(float twips) const
{
    return std::max(1, static_cast<int>(std::lround(twips / twipsPerPixel_)));
}

void PreviewSurface::InitPageScrollBars()
{
    ZoomActualSize();
    // 5 mm and 100 mm of paper per step.
    const int small = WholeTwips(page_.ScreenTwipsPerMm * 10.0f / 2.0f);
    const int large = WholeTwips(page_.ScreenTwipsPerMm * 100.0f);
    for (ScrollBarTwips* bar : {&c_.HScroll1, &c_.VScroll1}) {
        bar->SmallChange = small;
        bar->LargeChange = large;
    }
    c_.HScroll1.Min = 0;
    c_.HScroll1.Max = WholeTwips(c_.Pict.Width - c_.Picture0.Width);
    c_.VScroll1.Min = 0;
    c_.VScroll1.Max = WholeTwips(c_.Pict.Height - c_.Picture0.Height);
}

void PreviewSurface::ArrangePreviewControls()
{
    c_.Window.Width = std::max(c_.Window.Width, kMinWindowWidth);
    c_.Window.Height = std::max(c_.Window.Height, kMinWindowHeight);

    c_.Picture0.Width = c_.Window.Width - c_.VScroll1.Width - 140.0f;
    c_.Picture0.Height = c_.Window.Height - c_.HScroll1.Height - 2.0f * c_.Slider1.Height - 900.0f;
    c_.VScroll1.Left = c_.Picture0.Width;
    c_.VScroll1.Height = c_.Picture0.Height - 10.0f;

    c_.Slider1.Top = c_.Picture0.Height + c_.Picture0.Top + 105.0f;
    c_.Slider1.Left = c_.Picture0.Width - c_.Slider1.Width - c_.CmbNG.Width - 255.0f;
    c_.Label1.Top = c_.Slider1.Top;
    c_.Label1.Left = c_.Slider1.Left - c_.Label1.Width;
    c_.Slider2.Left = c_.Slider1.Left;
    c_.Slider2.Top = c_.Slider1.Top + 360.0f;
    c_.Label2.Left = c_.Label1.Left;
    c_.Label2.Top = c_.Slider2.Top;
    c_.CmbNG.Top = c_.Slider1.Top;
    c_.CmbNG.Left = c_.Picture0.Width + c_.Picture0.Left - c_.CmbNG.Width;
    c_.HScroll1.Top = c_.Picture0.Height;
    c_.HScroll1.Width = HorizontalScrollBarWidth(c_);

    UpdatePageScrollBars();
}

void PreviewSurface::ScrollPageVertical() { c_.Pict.Top = static_cast<float>(-c_.VScroll1.Value); }

void PreviewSurface::ScrollPageHorizontal() { c_.Pict.Left = static_cast<float>(-c_.HScroll1.Value); }

void PreviewSurface::ZoomPage(float pct)
{
    ResizeCanvas(page_.PageWidthTwips * pct / 100.0f, page_.PageHeightTwips * pct / 100.0f);
}

void PreviewSurface::ZoomActualSize() { ZoomPage(100.0f); }

void PreviewSurface::FitPageHeight()
{
    const float height = c_.Picture0.Height;
    ResizeCanvas(height * page_.PageWidthTwips / page_.PageHeightTwips, height);
}

void PreviewSurface::FitPageWidth()
{
    const float width = c_.Picture0.Width;
    ResizeCanvas(width, width * page_.PageHeightTwips / page_.PageWidthTwips);
}

void PreviewSurface::ResizeCanvas(float width, float height)
{
    // The canvas is blank at its new size (its scale stays the page in millimetres); that blank page is
    // kept as the blank page image for the next size change.
    c_.Pict.Width = width;
    c_.Pict.Height = height;
    canvas_.SetPixelSize(QSize(Pixels(width), Pixels(height)));
    UpdatePageScrollBars();
    canvas_.SavePicture(blankPagePath_);
    UpdateZoomRatio();
}

void PreviewSurface::UpdatePageScrollBars()
{
    c_.HScroll1.Min = 0;
    c_.HScroll1.Max = WholeTwips(c_.Pict.Width - c_.Picture0.Width);
    c_.HScroll1.ClampValue();
    c_.VScroll1.Min = 0;
    c_.VScroll1.Max = WholeTwips(c_.Pict.Height - c_.Picture0.Height);
    c_.VScroll1.ClampValue();

    if (c_.Pict.Width <= c_.Picture0.Width) {
        c_.HScroll1.Visible = false;
        c_.Pict.Left = (c_.Picture0.Width - c_.Pict.Width) / 2.0f;
    } else {
        c_.HScroll1.Visible = true;
        c_.Pict.Left = static_cast<float>(-c_.HScroll1.Value);
    }
    if (c_.Pict.Height <= c_.Picture0.Height) {
        c_.VScroll1.Visible = false;
        c_.Pict.Top = 0.0f;
    } else {
        c_.VScroll1.Visible = true;
        c_.Pict.Top = static_cast<float>(-c_.VScroll1.Value);
    }
}

void PreviewSurface::UpdateZoomRatio() { options_.ReportZoom = c_.Pict.Height / page_.PageHeightTwips; }

}  // namespace quorvel
