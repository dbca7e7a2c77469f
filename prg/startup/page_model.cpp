#include "prg/startup/page_model.h"

namespace quorvel {

void SetPageModel(PageModel& page, float screenScale)
{
    // 56.7 is a double constant: the product is formed in double and stored in single precision.
    page.ScreenTwipsPerMm = static_cast<float>(static_cast<double>(screenScale) * 56.7);
    page.TwipsPerMm = static_cast<float>(56.7);
    page.PageWidthMm = 211.0f;
    page.PageHeightMm = 297.0f;
    page.MarginLeft = 10.0f;
    page.MarginRight = 15.0f;
    page.MarginTop = 10.0f;
    page.MarginBottom = 20.0f;
    page.FrameLeft = page.MarginLeft;
    page.FrameRight = page.PageWidthMm - page.MarginRight;
    page.FrameTop = page.MarginTop;
    page.FrameBottom = page.PageHeightMm - page.MarginBottom;
    page.PageWidthTwips = page.PageWidthMm * page.ScreenTwipsPerMm;
    page.PageHeightTwips = page.PageHeightMm * page.ScreenTwipsPerMm;
    page.PrintMode = 0;
}

}  // namespace quorvel
