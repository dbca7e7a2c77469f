// Printing on a printer: every page is its own print job, so the run sends the pages, copies and page set the
// user chose itself, each job on the printable area's origin, titled with the data name and the page.
#include "report_window_fixture.h"

namespace quorvel::testing {
namespace {

using platform::forms::PageSet;
using platform::forms::PrintPages;
using platform::forms::vbOK;
using testsupport::FakePrintJobs;

// A printer as a dialog could leave it: copies, collation, a range, reverse order and a margin of its own.
std::unique_ptr<QPrinter> PrinterWithJobSettings()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setCopyCount(2);
    printer->setCollateCopies(true);
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 3);
    printer->setPageOrder(QPrinter::LastPageFirst);
    printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return printer;
}

// Every job carries one page as it is: no setting that would act across a job's pages, the page drawn from
// the printable area's origin with no margin of its own.
void ExpectOnePageJob(const FakePrintJobs::Job& job)
{
    SCOPED_TRACE(job.Title.toStdString());
    EXPECT_EQ(job.Copies, 1);
    EXPECT_FALSE(job.Collate);
    EXPECT_EQ(job.Range, QPrinter::AllPages);
    EXPECT_EQ(job.FromPage, 0);
    EXPECT_EQ(job.Order, QPrinter::FirstPageFirst);
    for (const char* option : {"page-set", "page-ranges", "number-up", "Collate"})
        EXPECT_FALSE(job.PrintSystemOptions.contains(QLatin1String(option))) << option;
    EXPECT_FALSE(job.FullPage);
    EXPECT_EQ(job.Margins, job.MinimumMargins);
}

struct RunCase {
    const char* name;
    int pages;  // report pages, one case
    PrintPages chosen;
    std::int16_t cover = 0;          // a cover page
    std::int16_t coverNumbered = 0;  // carrying the first number
    std::int16_t firstPageNo = 1;
    QStringList footers;  // of the jobs in the order sent; "" for the cover without a number
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class PrintRunTest : public ReportWindowTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PrintRunTest, SendsTheChosenPagesAsOnePageJobs)
{
    const RunCase& c = GetParam();
    state.OutputKind = 1;  // printed with the options as they stand, without the print-condition dialog
    state.DataNameNoExt = QStringLiteral("本社ビル柱脚");
    auto& w = Open({c.pages});
    options.PrintCover = c.cover;
    options.CoverPageNumbered = c.coverNumbered;
    options.FirstPageNo = c.firstPageNo;
    printers.PlanPrinter(PrinterWithJobSettings(), c.chosen);
    w.menu印刷->trigger();

    EXPECT_EQ(jobs.Footers(), c.footers);
    for (const FakePrintJobs::Job& job : jobs.Jobs) {
        ExpectOnePageJob(job);
        const QString number = job.Footer();
        EXPECT_EQ(job.Title,
                  number.isEmpty() ? QStringLiteral("本社ビル柱脚") : QStringLiteral("本社ビル柱脚 - ") + number);
        if (number.isEmpty()) {
            EXPECT_TRUE(job.Texts.contains(QStringLiteral("Quorvel")));  // the cover
        }
    }
    EXPECT_EQ(state.Page.PrintMode, 0);
    EXPECT_TRUE(ShowsPage(1));
}

PrintPages Range(int from, int to, PageSet set = PageSet::All) { return PrintPages{from, to, 1, false, set}; }
PrintPages Copies(int copies, bool collate, PageSet set = PageSet::All)
{
    return PrintPages{0, 0, copies, collate, set};
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PrintRunTest,
    ::testing::Values(
        RunCase{"AllPages", 3, {}, 0, 0, 1, {"1", "2", "3"}},
        RunCase{"RangeKeepsTheNumbersOfTheWholeReport", 4, Range(2, 3), 0, 0, 1, {"2", "3"}},
        RunCase{"RangeCountsPrintedNumbers", 4, Range(6, 7), 0, 0, 5, {"6", "7"}},
        RunCase{"RangeBeyondTheReport", 3, Range(8, 9), 0, 0, 1, {}},
        RunCase{"CollatedCopies", 3, Copies(2, true), 0, 0, 1, {"1", "2", "3", "1", "2", "3"}},
        RunCase{"UncollatedCopies", 3, Copies(2, false), 0, 0, 1, {"1", "1", "2", "2", "3", "3"}},
        RunCase{"EvenPages", 5, Copies(1, false, PageSet::Even), 0, 0, 1, {"2", "4"}},
        RunCase{"OddPagesByPrintedNumber", 4, Copies(1, false, PageSet::Odd), 0, 0, 2, {"3", "5"}},
        RunCase{
            "EvenPagesOfARangeCollated", 6, PrintPages{2, 5, 2, true, PageSet::Even}, 0, 0, 1, {"2", "4", "2", "4"}},
        RunCase{"UnnumberedCoverWithEveryPage", 2, Copies(2, true), 1, 0, 1, {"", "1", "2", "", "1", "2"}},
        RunCase{"UnnumberedCoverOutsideARange", 3, Range(1, 2), 1, 0, 1, {"1", "2"}},
        RunCase{"UnnumberedCoverOutsideAPageSet", 3, Copies(1, false, PageSet::Odd), 1, 0, 1, {"1", "3"}},
        RunCase{"NumberedCoverInARange", 3, Range(1, 2), 1, 1, 1, {"1", "2"}}),
    [](const ::testing::TestParamInfo<RunCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(ReportWindowTest, ARefusedJobIsNamedAfterTheOtherPagesWentOut)
{
    state.OutputKind = 1;
    state.DataNameNoExt = QStringLiteral("本社ビル柱脚");
    auto& w = Open({1, 2});
    jobs.Refuse = [](const QString& title) { return title == QStringLiteral("本社ビル柱脚 - 2"); };
    printers.PlanPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution), Copies(2, true));
    boxes.Plan(vbOK);
    w.menu印刷->trigger();

    EXPECT_EQ(jobs.Footers(), (QStringList{"1", "3", "1", "3"}));
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_TRUE(boxes.Shown[0].Text.endsWith(QStringLiteral("次のページを印刷できませんでした。\r\n本社ビル柱脚 - 2")))
        << boxes.Shown[0].Text.toStdString();
    EXPECT_EQ(state.Page.PrintMode, 0);
    EXPECT_EQ(writer.PageCount, 3);
    EXPECT_TRUE(ShowsPage(1));
}

}  // namespace
}  // namespace quorvel::testing
