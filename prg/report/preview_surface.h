// The preview surface (module spPict画面設定1): sizes the page canvas inside the report window's
// viewport at a zoom or fitted to the viewport, keeps the scroll bars and navigation controls in place,
// and derives ReportZoom, which the report's font sizes follow. Sizes are twips.
#pragma once

#include "prg/calc/report_options.h"
#include "prg/report/preview_controls.h"
#include "prg/state/program_state.h"

#include <QString>

namespace platform::surface {
class PageCanvas;
}

namespace quorvel {

class PreviewSurface {
public:
    // blankPagePath: the blank page image "..\tmp\0.pc_"; twipsPerPixel: 15 at 96 dpi.
    PreviewSurface(PreviewControls& controls, const PageModel& page, ReportOptions& options,
                   platform::surface::PageCanvas& canvas, QString blankPagePath, double twipsPerPixel);

    // Page at 100 % and the scroll bars' ranges and steps.
    void InitPageScrollBars();
    // Viewport, scroll bars, sliders, labels and NG list for the window's current size.
    void ArrangePreviewControls();
    // The canvas follows its scroll bar.
    void ScrollPageVertical();
    void ScrollPageHorizontal();

    // Canvas sizes; each leaves a blank canvas, so the caller runs the report again.
    void FitPageHeight();
    void FitPageWidth();
    void ZoomPage(float pct);
    void ZoomActualSize();

    void UpdatePageScrollBars();
    void UpdateZoomRatio();

    // The canvas's size in whole pixels for its size in twips.
    int Pixels(float twips) const;

    static constexpr float kMinWindowWidth = 7000.0f;
    static constexpr float kMinWindowHeight = 6000.0f;

private:
    // Steps shared by every size change: blank page in, new size, scroll bars, blank page out, zoom.
    void ResizeCanvas(float width, float height);

    PreviewControls& c_;
    const PageModel& page_;
    ReportOptions& options_;
    platform::surface::PageCanvas& canvas_;
    QString blankPagePath_;
    double twipsPerPixel_;
};

}  // namespace quorvel
