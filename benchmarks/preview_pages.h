// The preview's pages as the report window makes them, without the window: the report laid out on the
// page recorder, page 1 written for the screen at the end of the run, the other pages written by the
// page-image queue on every core. Also the limit such a preview can reach: the same pages painted,
// compressed and written on every core with no calculation and no layout.
#pragma once

#include "benchmarks/report_rig.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/page_recorder.h"
#include "prg/report/page_image_queue.h"

#include <functional>
#include <vector>

namespace quorvel::bench {

class PreviewPages {
public:
    // The canvas at pct per cent, the rig's writer drawing on the recorder.
    PreviewPages(ReportRig& rig, float pct);
    ~PreviewPages();

    // One preview: the old work stopped, the report laid out (run), page 1 shown, every image written.
    // Returns the seconds it took.
    double Run(const std::function<void()>& report);
    // The pages of the last run painted, compressed and written on every core, their old files deleted
    // first; returns the seconds, the deleting left out.
    double WriteAllCores() const;

    std::size_t Pages() const { return pages_.size(); }

private:
    ReportRig& rig_;
    platform::surface::PageCanvas canvas_;
    PageImageQueue queue_{0, &ReportFonts()};
    platform::surface::PageRecorder recorder_;
    std::vector<platform::surface::RecordedPage> pages_;
};

// Resident memory in bytes, now and at its peak since the last ResetPeakMemory.
long long ResidentBytes();
long long PeakResidentBytes();
void ResetPeakMemory();

}  // namespace quorvel::bench
