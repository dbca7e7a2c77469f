// The surface that keeps each page's drawing for later: a recorded page, painted on any thread, gives the
// pixels the page canvas draws at once; measuring is the canvas's; a cleared or dropped page keeps nothing.
#include "platform/forms/font_substitutions.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/page_recorder.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using platform::surface::PageCanvas;
using platform::surface::PageRecorder;
using platform::surface::RecordedPage;
using platform::surface::ReportSurface;

// Texts in two fonts and three sizes, a colour, a box, solid, dotted and wide lines: what report pages hold.
void DrawMixedPage(ReportSurface& out)
{
    out.SetFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    out.SetFontSize(9.0f);
    out.Box(10.0f, 10.0f, 200.0f, 287.0f, 0xEAEAEA);
    out.SetCurrentX(20.0f);
    out.SetCurrentY(20.0f);
    out.Print(QStringLiteral("柱 Ｈ-400×200×8×13"));
    out.Print(QStringLiteral(" (SS400)"));
    out.SetFontSize(11.5f);
    out.SetForeColor(16);
    out.SetCurrentX(20.0f);
    out.PrintLine(QStringLiteral("  ＮＧ ←←←←←←←←←←"));
    out.SetFontName(QStringLiteral("ＭＳ 明朝"));
    out.SetFontSize(7.0f);
    out.Print(QStringLiteral("Nd = 1,234.5 (kN)"));
    out.SetDrawStyle(platform::surface::vbDot);
    out.Line(20.0f, 60.0f, 190.0f, 60.0f);
    out.SetDrawStyle(platform::surface::vbSolid);
    out.SetDrawWidth(3);
    out.Line(20.0f, 70.0f, 120.0f, 140.0f, 0x0000FF);
}

class PageRecorderTest : public ::testing::Test {
protected:
    PageRecorderTest() { platform::forms::InstallFontSubstitutions(); }

    PageCanvas canvas{QSize(682, 960), 96.0};
    std::vector<RecordedPage> saved;
    QStringList loaded;
    PageRecorder recorder{canvas, [this](RecordedPage page) { saved.push_back(std::move(page)); },
                          [this](const QString& path) { loaded << path; }};
};

TEST_F(PageRecorderTest, ARecordedPagePaintsTheCanvasPixelsOnAnyThread)
{
    PageCanvas direct(canvas.Image().size(), 96.0);
    DrawMixedPage(direct);
    DrawMixedPage(recorder);
    EXPECT_FLOAT_EQ(recorder.CurrentX(), direct.CurrentX());
    EXPECT_FLOAT_EQ(recorder.CurrentY(), direct.CurrentY());
    recorder.SavePicture(QStringLiteral("1.pct"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Path, QStringLiteral("1.pct"));
    EXPECT_EQ(saved[0].PixelSize, canvas.Image().size());

    EXPECT_EQ(saved[0].Paint(), direct.Image());
    // Several threads at once, each with fonts of its own.
    std::vector<QImage> painted(4);
    std::vector<std::thread> threads;
    for (QImage& image : painted)
        threads.emplace_back([&] { image = saved[0].Paint(); });
    for (std::thread& thread : threads)
        thread.join();
    for (const QImage& image : painted)
        EXPECT_EQ(image, direct.Image());
}

TEST_F(PageRecorderTest, ASavedPageKeepsItsDrawingAndAClearedOrDroppedPageKeepsNothing)
{
    const QImage blank = PageCanvas(canvas.Image().size(), 96.0).Image();
    DrawMixedPage(recorder);
    recorder.SavePicture(QStringLiteral("1.pct"));
    recorder.Cls();
    EXPECT_TRUE(recorder.Drawing().IsEmpty());
    EXPECT_NE(saved[0].Paint(), blank);  // the next page does not take the saved one's drawing away

    DrawMixedPage(recorder);
    recorder.AbortPage();
    recorder.SavePicture(QStringLiteral("2.pct"));
    DrawMixedPage(recorder);
    recorder.LoadPicture(QStringLiteral("1.pct"));
    recorder.SavePicture(QStringLiteral("3.pct"));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].Paint(), blank);
    EXPECT_EQ(saved[2].Paint(), blank);
    EXPECT_EQ(loaded, QStringList{"1.pct"});
    EXPECT_FLOAT_EQ(recorder.CurrentX(), 0.0f);
    EXPECT_THROW(recorder.EndDoc(), platform::surface::SurfaceError);
}

}  // namespace
