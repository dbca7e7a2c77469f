// The tee: both surfaces draw at the primary's positions, the primary measures and fails first.
#include "platform/surface/recording_surface.h"
#include "platform/surface/tee_surface.h"

#include <gtest/gtest.h>

namespace platform::surface {
namespace {

TEST(TeeSurface, SecondaryDrawsWhereThePrimaryMeasured)
{
    RecordingSurface primary(RecordingSurface::Device::Canvas);
    RecordingSurface secondary(RecordingSurface::Device::Canvas);
    secondary.MmPerPoint = 2 * primary.MmPerPoint;  // measures twice as wide
    TeeSurface tee(primary, secondary);
    tee.SetFontSize(10);
    tee.SetCurrentX(10);
    tee.SetCurrentY(20);
    tee.Print(QStringLiteral("ab"));
    tee.Print(QStringLiteral("c"));
    tee.PrintLine(QStringLiteral("d"));
    tee.Print(QStringLiteral("e"));

    EXPECT_FLOAT_EQ(tee.TextWidth(QStringLiteral("ab")), primary.TextWidth(QStringLiteral("ab")));
    ASSERT_EQ(secondary.Texts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(secondary.Texts[i].X, primary.Texts[i].X) << i;
        EXPECT_FLOAT_EQ(secondary.Texts[i].Y, primary.Texts[i].Y) << i;
    }
    EXPECT_FLOAT_EQ(secondary.Texts[3].Y, 20 + primary.TextHeight(QStringLiteral("d")));
}

TEST(TeeSurface, APrimaryFailureStopsTheCall)
{
    RecordingSurface printer(RecordingSurface::Device::Printer);
    RecordingSurface canvas(RecordingSurface::Device::Canvas);
    TeeSurface tee(printer, canvas);
    EXPECT_THROW(tee.Cls(), SurfaceError);
    EXPECT_EQ(canvas.ClsCount, 0);
    EXPECT_THROW(TeeSurface(canvas, printer).SavePicture(QStringLiteral("1.pct")), SurfaceError);
    EXPECT_EQ(canvas.SavedPictures.size(), 1u);  // the primary had saved before the secondary failed
}

}  // namespace
}  // namespace platform::surface
