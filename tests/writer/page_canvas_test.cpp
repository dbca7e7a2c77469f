// The preview canvas: page images as PNG of the canvas size, the grey frame, fonts in points.
#include "platform/forms/font_substitutions.h"
#include "platform/surface/page_canvas.h"
#include "writer_fixture.h"

#include <QImageReader>

namespace quorvel::testing {
namespace {

using platform::surface::PageCanvas;
using platform::surface::SurfaceError;

// 100 % with the default calibration at 96 dpi: 211 × 56.7 × 0.855 twips at 15 twips a pixel.
const QSize PageAt100(682, 960);

TEST_F(WriterTest, CanvasWritesPageImagesWithTheGreyFrame)
{
    platform::forms::InstallFontSubstitutions();
    PageCanvas canvas(PageAt100, 96.0);
    writer.objOutput = &canvas;
    writer.CmbNG = &ng;
    writer.PreviewScale = ReportWriter::PreviewFontScale;
    writer.ComputeFontSizes();
    writer.SetReportTabStops();
    writer.CurX = writer.LeftMargin = writer.ReportTab1;
    writer.CurY = writer.TextTop = state.Page.FrameTop;
    canvas.SetFontName(options.ReportFontName);
    canvas.SetFontSize(writer.ReportFontSizeMid);
    writer.MeasureLineHeight();
    writer.DrawPageFrame();
    for (int p = 1; p <= 3; ++p) {
        writer.NewLineSpaced();
        writer.PrintAt(QStringLiteral("page %1").arg(p));
        writer.EndPage(0);
    }

    // The frame's left edge, 10 mm in, half-way down the page.
    const int frameX = qRound(10.0 * PageAt100.width() / 211.0);
    const int midY = PageAt100.height() / 2;
    for (int p = 1; p <= 3; ++p) {
        const QString file = WorkFile(QString::number(p) + ".pct");
        EXPECT_EQ(QImageReader::imageFormat(file), "png");
        QImageReader reader(file);
        const QImage page = reader.read();
        ASSERT_FALSE(page.isNull()) << p << ": " << reader.errorString().toStdString();
        EXPECT_EQ(page.size(), PageAt100);
        bool grey = false;
        for (int dx = -1; dx <= 1; ++dx)
            grey = grey || page.pixel(frameX + dx, midY) == qRgb(234, 234, 234);
        EXPECT_TRUE(grey) << "no frame on page " << p;
        EXPECT_EQ(page.pixel(PageAt100.width() / 2, midY), qRgb(255, 255, 255));
    }

    // A saved page loads back as it was; a missing one shows a blank page.
    canvas.LoadPicture(WorkFile("2.pct"));
    EXPECT_EQ(canvas.Image().convertToFormat(QImage::Format_RGB32),
              QImage(WorkFile("2.pct")).convertToFormat(QImage::Format_RGB32));
    canvas.LoadPicture(WorkFile("9.pct"));
    EXPECT_EQ(canvas.Image().pixel(frameX, midY), qRgb(255, 255, 255));
}

TEST(PageCanvas, FontsKeepTheirPointSizeWhateverTheCanvasSize)
{
    PageCanvas canvas(PageAt100, 96.0);
    canvas.SetFontName(QStringLiteral("IPAGothic"));
    canvas.SetFontSize(10.0f);
    const float heightAt100 = canvas.TextHeight(" ");
    // 10 pt at 96 dpi is about 13.3 pixels, at 682 pixels to 211 mm.
    EXPECT_NEAR(heightAt100, 13.3 * 211.0 / 682.0, 0.5);

    canvas.SetPixelSize(PageAt100 * 2);
    EXPECT_NEAR(canvas.TextHeight(" "), heightAt100 / 2.0f, 0.1);
}

TEST(PageCanvas, HasNoPrintJob)
{
    PageCanvas canvas(PageAt100, 96.0);
    try {
        canvas.EndDoc();
        FAIL() << "EndDoc on a canvas succeeded";
    } catch (const SurfaceError& e) {
        EXPECT_EQ(e.Number, platform::surface::errNotSupported);
    }
    EXPECT_THROW(canvas.SavePicture("/nonexistent/folder/1.pct"), SurfaceError);
}

}  // namespace
}  // namespace quorvel::testing
