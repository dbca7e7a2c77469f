#include "benchmarks/report_rig.h"

#include "platform/surface/shared_font_files.h"

#include <cmath>

namespace quorvel::bench {

QSize PreviewCanvasSize(const PageModel& page, float pct)
{
    constexpr double kTwipsPerPixel = 15.0;  // 96 dpi
    const auto pixels = [](float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
    return {pixels(page.PageWidthTwips * pct / 100.0f), pixels(page.PageHeightTwips * pct / 100.0f)};
}

platform::surface::SharedFontFiles& ReportFonts()
{
    static platform::surface::SharedFontFiles fonts;
    return fonts;
}

ReportRig::ReportRig() : state(BenchProject::Get().OpenState()) { writer.CmbNG = &ng; }

}  // namespace quorvel::bench
