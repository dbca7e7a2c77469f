// The preview surface's sizes in twips: the canvas at a zoom or fitted to the viewport, its place in the
// viewport, the scroll bars, the zoom ratio and the blank page written at every size change.
#include "platform/surface/page_canvas.h"
#include "prg/report/preview_surface.h"
#include "prg/startup/page_model.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

class PreviewSurfaceTest : public ::testing::Test {
protected:
    PreviewSurfaceTest()
    {
        SetPageModel(page, 0.855f);
        c.VScroll1.Width = 255.0f;
        c.HScroll1.Height = 255.0f;
        c.Slider1.Width = 960.0f;
        c.Slider1.Height = 330.0f;
        c.Label1.Width = 1500.0f;
        c.CmbNG.Width = 1215.0f;
    }

    void Viewport(float width, float height)
    {
        c.Picture0.Width = width;
        c.Picture0.Height = height;
    }

    QTemporaryDir dir;
    PageModel page;
    ReportOptions options;
    PreviewControls c;
    platform::surface::PageCanvas canvas{QSize(1, 1), 96.0};
    QString blankPage = dir.filePath(QStringLiteral("0.pc_"));
    PreviewSurface preview{c, page, options, canvas, blankPage, 15.0};
};

TEST_F(PreviewSurfaceTest, At100PercentTheCanvasIsThePageAtTheCalibratedScale)
{
    Viewport(11000.0f, 9000.0f);
    preview.InitPageScrollBars();
    EXPECT_NEAR(c.Pict.Width, 10229.0f, 0.5f);
    EXPECT_NEAR(c.Pict.Height, 14398.0f, 0.5f);
    EXPECT_NEAR(options.ReportZoom, 1.0f, 1e-6f);
    EXPECT_EQ(canvas.Image().size(), QSize(682, 960));
    // Steps of 5 mm and 100 mm of paper.
    EXPECT_EQ(c.VScroll1.SmallChange, 242);
    EXPECT_EQ(c.VScroll1.LargeChange, 4848);
    EXPECT_EQ(c.HScroll1.SmallChange, 242);
    EXPECT_EQ(c.HScroll1.LargeChange, 4848);
}

TEST_F(PreviewSurfaceTest, ZoomAndFitSizeAndPlaceTheCanvas)
{
    const struct {
        const char* name;
        float viewportWidth, viewportHeight;
        std::function<void(PreviewSurface&)> size;
        float width, height, zoom;
        bool hBar, vBar;
    } cases[] = {
        {"fit width", 9000.0f, 8000.0f, [](PreviewSurface& p) { p.FitPageWidth(); }, 9000.0f, 12668.2f, 0.8799f, false,
         true},
        {"fit height", 9000.0f, 8000.0f, [](PreviewSurface& p) { p.FitPageHeight(); }, 5683.5f, 8000.0f, 0.5556f, false,
         false},
        {"50 %", 15000.0f, 12000.0f, [](PreviewSurface& p) { p.ZoomPage(50.0f); }, 5114.5f, 7199.0f, 0.5f, false,
         false},
        {"200 %", 15000.0f, 12000.0f, [](PreviewSurface& p) { p.ZoomPage(200.0f); }, 20457.9f, 28796.2f, 2.0f, true,
         true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Viewport(k.viewportWidth, k.viewportHeight);
        c.HScroll1.Value = c.VScroll1.Value = 0;
        k.size(preview);
        EXPECT_NEAR(c.Pict.Width, k.width, 0.5f);
        EXPECT_NEAR(c.Pict.Height, k.height, 0.5f);
        EXPECT_NEAR(options.ReportZoom, k.zoom, 1e-3f);
        EXPECT_EQ(c.HScroll1.Visible, k.hBar);
        EXPECT_EQ(c.VScroll1.Visible, k.vBar);
        // Maxima are the canvas less the viewport, negative for a canvas that fits.
        EXPECT_EQ(c.HScroll1.Max, static_cast<int>(std::lrint(c.Pict.Width - k.viewportWidth)));
        EXPECT_EQ(c.VScroll1.Max, static_cast<int>(std::lrint(c.Pict.Height - k.viewportHeight)));
        // A canvas narrower than the viewport is centred; one that is not as high sits at the top.
        if (!k.hBar)
            EXPECT_FLOAT_EQ(c.Pict.Left, (k.viewportWidth - c.Pict.Width) / 2.0f);
        else
            EXPECT_FLOAT_EQ(c.Pict.Left, 0.0f);
        EXPECT_FLOAT_EQ(c.Pict.Top, 0.0f);
        // The blank page is rewritten at the new size.
        const QImage blank(blankPage);
        EXPECT_EQ(blank.size(), canvas.Image().size());
        EXPECT_EQ(blank.size(), QSize(preview.Pixels(c.Pict.Width), preview.Pixels(c.Pict.Height)));
    }
}

TEST_F(PreviewSurfaceTest, ScrollBarsMoveTheCanvas)
{
    Viewport(9000.0f, 8000.0f);
    preview.ZoomPage(200.0f);
    c.VScroll1.Value = 3000;
    preview.ScrollPageVertical();
    EXPECT_FLOAT_EQ(c.Pict.Top, -3000.0f);
    c.HScroll1.Value = 1200;
    preview.ScrollPageHorizontal();
    EXPECT_FLOAT_EQ(c.Pict.Left, -1200.0f);
    // Back to a size that fits: the bars are hidden and the canvas comes back into view.
    preview.ZoomPage(50.0f);
    EXPECT_FALSE(c.VScroll1.Visible);
    EXPECT_FLOAT_EQ(c.Pict.Top, 0.0f);
    EXPECT_GT(c.Pict.Left, 0.0f);
}

TEST_F(PreviewSurfaceTest, ArrangingKeepsTheMinimumWindowAndPlacesTheControls)
{
    c.Window.Width = 5000.0f;
    c.Window.Height = 4000.0f;
    preview.ArrangePreviewControls();
    EXPECT_FLOAT_EQ(c.Window.Width, 7000.0f);
    EXPECT_FLOAT_EQ(c.Window.Height, 6000.0f);
    EXPECT_FLOAT_EQ(c.Picture0.Width, 7000.0f - 255.0f - 140.0f);
    EXPECT_FLOAT_EQ(c.Picture0.Height, 6000.0f - 255.0f - 2.0f * 330.0f - 900.0f);
    EXPECT_FLOAT_EQ(c.VScroll1.Left, c.Picture0.Width);
    EXPECT_FLOAT_EQ(c.VScroll1.Height, c.Picture0.Height - 10.0f);
    EXPECT_FLOAT_EQ(c.HScroll1.Top, c.Picture0.Height);
    EXPECT_FLOAT_EQ(c.Slider1.Top, c.Picture0.Height + 105.0f);
    EXPECT_FLOAT_EQ(c.Slider2.Top, c.Slider1.Top + 360.0f);
    EXPECT_FLOAT_EQ(c.Label2.Top, c.Slider2.Top);
    EXPECT_FLOAT_EQ(c.CmbNG.Top, c.Slider1.Top);
    // Beside the navigation row the scroll bar stops short of the page label; without it, it spans the viewport.
    EXPECT_FLOAT_EQ(c.HScroll1.Left + c.HScroll1.Width, c.Label1.Left - 40.0f);
    // A row too wide for the window (the widest page slider): the bar keeps a usable width under the label.
    c.Slider1.Width = 4580.0f;
    preview.ArrangePreviewControls();
    EXPECT_LT(c.Label1.Left - 40.0f, 1500.0f);
    EXPECT_FLOAT_EQ(c.HScroll1.Width, 1500.0f);
    c.Label1.Visible = false;
    preview.ArrangePreviewControls();
    EXPECT_FLOAT_EQ(c.HScroll1.Width, c.Picture0.Width - 10.0f);
}

}  // namespace
}  // namespace quorvel::testing
