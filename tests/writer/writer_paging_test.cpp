// Page breaks, page ends, footers, page images, the cover page and the NG list.
#include "writer_fixture.h"

#include <functional>
#include <utility>

namespace quorvel::testing {
namespace {

using Device = RecordingSurface::Device;
using platform::surface::SurfaceError;

TEST_F(WriterTest, BlockEndingExactlyAtTheBottomLimitStaysOnThePage)
{
    struct Case {
        std::int16_t lines, spaced;
        float curY;
        bool breaks;
    };
    // Line height 5 mm, pitch 1.5: the limit is FrameBottom - 2 = 275 mm.
    const Case cases[] = {
        {0, 3, 252.5f, false},  // 252.5 + 22.5 = 275 exactly
        {0, 3, 252.51f, true},  // 0.01 mm beyond
        {1, 2, 255.0f, false},  // 5 + 15 = 20
        {1, 2, 255.01f, true}, {0, 0, 275.0f, false},
    };
    for (const Case& c : cases) {
        StartRun(Device::Canvas);
        writer.LineHeight = 5.0f;
        writer.CurY = c.curY;
        writer.EnsureSpaceOnPage(c.lines, c.spaced);
        EXPECT_EQ(writer.PageCount, c.breaks ? 1 : 0) << c.lines << "/" << c.spaced << " at " << c.curY;
        EXPECT_FLOAT_EQ(writer.CurY, c.breaks ? state.Page.FrameTop : c.curY);
    }
}

TEST_F(WriterTest, PreviewSavesEveryPageAsItsImageWithItsFooter)
{
    StartRun(Device::Canvas);
    for (int i = 0; i < 3; ++i)
        writer.EndPage(0);

    ASSERT_EQ(surface->SavedPictures.size(), 3u);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(surface->SavedPictures[p - 1].Page, p);
        EXPECT_EQ(surface->SavedPictures[p - 1].Path, WorkFile(QString::number(p) + ".pct"));
    }
    EXPECT_EQ(Footers(), (QStringList{"- 1 -", "- 2 -", "- 3 -"}));
    EXPECT_EQ(surface->ClsCount, 3);

    // Each page end begins the next page: body size, page top, grey frame.
    EXPECT_FLOAT_EQ(surface->FontSize(), 9.0f);
    EXPECT_FLOAT_EQ(writer.CurY, state.Page.FrameTop);
    ASSERT_EQ(surface->Lines.size(), 3u);
    const auto& frame = surface->Lines.back();
    EXPECT_TRUE(frame.IsBox);
    EXPECT_EQ(frame.Page, 4);
    EXPECT_EQ(frame.Colour, 0xEAEAEA);
    EXPECT_FLOAT_EQ(frame.X1, 10.0f);
    EXPECT_FLOAT_EQ(frame.Y2, 277.0f);

    // The footer is centred in the frame, below it, at the small size.
    const auto footer = surface->TextsContaining("- 2 -").front();
    EXPECT_EQ(footer.Page, 2);
    EXPECT_FLOAT_EQ(footer.FontSize, 7.0f);
    EXPECT_FLOAT_EQ(footer.Y, 278.0f);
    surface->SetFontSize(7.0f);
    EXPECT_FLOAT_EQ(footer.X, (10.0f + 196.0f - surface->TextWidth("- 2 -")) / 2.0f);
}

TEST_F(WriterTest, PrintedPagesAreNumberedFromTheFirstPageNumber)
{
    struct Case {
        std::int16_t firstPageNo;
        QStringList footers;
    };
    // 1 is what a print before the print-condition dialog was ever shown uses.
    const Case cases[] = {{1, {"- 1 -", "- 2 -"}}, {5, {"- 5 -", "- 6 -"}}};
    for (const Case& c : cases) {
        options.FirstPageNo = c.firstPageNo;
        StartRun(Device::Printer);
        writer.EndPage(0);
        writer.EndPage(1);
        EXPECT_EQ(Footers(), c.footers);
        EXPECT_EQ(writer.PageCount, 2);
        EXPECT_EQ(surface->EndDocCount, 2);
        EXPECT_TRUE(surface->SavedPictures.empty());
        // The last page end begins no further page: nothing is drawn after it.
        EXPECT_TRUE(surface->TextsOn(3).isEmpty());
        EXPECT_EQ(surface->Lines.back().Page, 2);
    }
}

TEST_F(WriterTest, NumberedCoverIsCountedAndShiftsTheNgPage)
{
    options.PrintCover = 1;
    options.CoverPageNumbered = 1;
    options.FirstPageNo = 5;
    StartRun(Device::Printer);  // the printer cannot clear: that error is let pass

    const auto title = surface->TextsContaining("Quorvel").front();
    EXPECT_EQ(title.Page, 1);
    EXPECT_FLOAT_EQ(title.FontSize, 22.0f);
    EXPECT_FLOAT_EQ(title.Y, 120.0f);
    EXPECT_EQ(surface->Lines.front().Colour, platform::surface::vbBlack);
    EXPECT_EQ(writer.PageCount, 1);

    writer.LineText = "σ/f = 1.20";
    writer.PrintVerdictLine(20.0f, " ≧ 1", false);
    writer.EndPage(1);

    EXPECT_EQ(ng.Items, (QStringList{"-NG-", "2"}));
    EXPECT_EQ(Footers(), (QStringList{"- 5 -", "- 6 -"}));
    EXPECT_EQ(surface->TextsContaining("ＮＧ").front().Page, 2);
}

TEST_F(WriterTest, UnnumberedCoverIsNeitherCountedNorNumbered)
{
    options.PrintCover = 1;
    StartRun(Device::Printer);
    EXPECT_EQ(writer.PageCount, 0);
    EXPECT_EQ(surface->EndDocCount, 1);
    EXPECT_TRUE(Footers().isEmpty());
    // The first report page begins with the grey frame.
    EXPECT_EQ(surface->Lines.back().Page, 2);
    EXPECT_EQ(surface->Lines.back().Colour, 0xEAEAEA);

    writer.LineText = "x";
    writer.PrintVerdictLine(20.0f, " ≧ 1", false);
    writer.EndPage(1);
    EXPECT_EQ(ng.Items, (QStringList{"-NG-", "1"}));
    EXPECT_EQ(Footers(), (QStringList{"- 1 -"}));
}

TEST_F(WriterTest, NoCoverWhilePreviewing)
{
    options.PrintCover = 1;
    options.CoverPageNumbered = 1;
    StartRun(Device::Canvas);
    EXPECT_TRUE(surface->TextsContaining("Quorvel").empty());
    EXPECT_EQ(writer.PageCount, 0);
}

TEST_F(WriterTest, VerdictsMarkFailuresWithThePageBeingDrawn)
{
    StartRun(Device::Canvas);
    writer.EndPage(0);
    writer.EndPage(0);

    writer.LineText = "= 0.50";
    writer.PrintVerdictLine(45.0f, " ＜ 1", true);
    EXPECT_EQ(writer.LineText, "= 0.50 ＜ 1　ＯＫ");
    writer.LineText = "= 1.20";
    writer.PrintVerdictLine(45.0f, " ≧ 1", false);
    EXPECT_EQ(writer.LineText, "= 1.20 ≧ 1  ＮＧ ←←←←←←←←←←");
    writer.LineText = "= 1.50";
    writer.PrintVerdictLine(45.0f, " ≧ 1", false);

    EXPECT_EQ(ng.Items, (QStringList{"-NG-", "3", "3"}));
    EXPECT_EQ(writer.NGCount, 2);
    const auto last = surface->Texts.back();
    EXPECT_EQ(last.Page, 3);
    EXPECT_FLOAT_EQ(last.X, 45.0f);
    EXPECT_FLOAT_EQ(last.Y, state.Page.FrameTop + 3 * writer.LineSpacing * writer.LineHeight);

    // A new run starts the list afresh.
    writer.StartNgList();
    EXPECT_EQ(ng.Items, (QStringList{"-NG-"}));
    EXPECT_EQ(writer.NGCount, 0);
}

TEST_F(WriterTest, PageTablesGrowAndKeepOlderEntries)
{
    StartRun(Device::Canvas);
    for (std::int16_t c = 1; c <= 3; ++c) {
        writer.CaseNo = c;
        writer.RecordCaseStart();
        writer.EndPage(0);
    }
    StartRun(Device::Canvas);
    writer.EndPage(0);

    EXPECT_EQ(writer.PageCount, 1);
    EXPECT_EQ(writer.PageCaseIndex, (std::vector<std::int16_t>{0, 1, 2, 3}));
    EXPECT_EQ(writer.CasePageIndex, (std::vector<std::int16_t>{0, 1, 2, 3}));
}

// A report's 32,768th page or failed check passes its 16-bit count: the run stops with the overflow message the
// database's number fields give, and the count, the page tables and the NG list stay as they were.
TEST_F(WriterTest, ACountPastItsSixteenBitsStopsWithTheOverflowMessage)
{
    const QString pageCountOverflow = QStringLiteral("3349 フィールド 'ページ数' の数値がオーバーフローしました。");
    const struct {
        const char* what;
        std::function<void(ReportWriter&)> step;
        QString message;
    } cases[] = {
        {"a page end", [](ReportWriter& w) { w.EndPage(0); }, pageCountOverflow},
        {"the last printed page end", [](ReportWriter& w) { w.EndPage(1); }, pageCountOverflow},
        {"a case starting on the next page", [](ReportWriter& w) { w.RecordCaseStart(); }, pageCountOverflow},
        {"a failed check", [](ReportWriter& w) { w.MarkNG(); },
         QStringLiteral("3349 フィールド 'NG数' の数値がオーバーフローしました。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartRun(Device::Canvas);
        writer.PageCount = 32767;
        writer.NGCount = c.message == pageCountOverflow ? 0 : 32767;
        const auto tables = std::pair{writer.PageCaseIndex, writer.CasePageIndex};
        try {
            c.step(writer);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message.toStdString());
        }
        EXPECT_EQ(writer.PageCount, 32767);
        EXPECT_EQ(std::pair(writer.PageCaseIndex, writer.CasePageIndex), tables);
        EXPECT_EQ(ng.Items, QStringList{"-NG-"});
        EXPECT_TRUE(surface->SavedPictures.empty());
    }
}

TEST_F(WriterTest, SurfaceFailuresOutsideTheIgnoredStepsReachTheCaller)
{
    StartRun(Device::Canvas);
    surface->FailSavePicture = true;
    EXPECT_THROW(writer.EndPage(0), SurfaceError);

    writer.objOutput = nullptr;
    EXPECT_THROW(writer.PrintAt(QStringLiteral("x")), std::logic_error);
}

TEST_F(WriterTest, DeletingPageImagesLeavesTheBlankPage)
{
    for (const char* name : {"1.pct", "2.PCT", "0.pc_"}) {
        QFile file(WorkFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    writer.DeletePageImages();
    EXPECT_EQ(QDir(root.filePath("tmp")).entryList(QDir::Files), (QStringList{"0.pc_"}));
}

}  // namespace
}  // namespace quorvel::testing
