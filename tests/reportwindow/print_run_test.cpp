// Printing on a printer: every page is its own print job, so the run sends the pages, copies and page set the
// user chose itself, each job titled with the data name and the page and carrying A4 and one copy; a job the
// print system refuses is named, with its reason, once the other pages have gone.
#include "report_window_fixture.h"

#include "platform/files/replacing_file.h"
#include "prg/report/report_messages.h"

namespace quorvel::testing {
namespace {

using platform::forms::PageSet;
using platform::forms::PrinterQueue;
using platform::forms::PrintPages;
using platform::forms::vbOK;
using platform::surface::PrintOption;
using testsupport::FakePrintSystem;

const QString kNotAccepting = QStringLiteral("Destination \"事務所\" is not accepting jobs.");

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

// Every job carries one page as it is, on the chosen queue: A4, one copy, and of the options the dialog set
// only those that act on a page by itself.
void ExpectOnePageJob(const FakePrintSystem::Job& job, const std::vector<PrintOption>& keptOptions)
{
    SCOPED_TRACE(job.Title.toStdString());
    EXPECT_EQ(job.Printer, QStringLiteral("事務所"));
    std::vector<PrintOption> options{{"media", "A4"}, {"copies", "1"}};
    options.insert(options.end(), keptOptions.begin(), keptOptions.end());
    EXPECT_EQ(job.Options, options);
}

struct RunCase {
    const char* name;
    int pages;  // report pages, one case
    PrintPages chosen;
    std::int16_t cover = 0;          // a cover page
    std::int16_t coverNumbered = 0;  // carrying the first number
    std::int16_t firstPageNo = 1;
    QStringList footers;             // of the jobs taken in the order sent; "" for the cover without a number
    QStringList chosenOptions = {};  // print-system options the dialog set
    std::vector<PrintOption> keptOptions = {};  // those of them every job carries
    std::map<int, QString> refused = {};        // jobs the print system refuses, by their place in the order sent
    QString warning = {};                       // the end of the box that names them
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
    printers.PlanPrinter(PrinterWithJobSettings(), c.chosen, PrinterQueue{QStringLiteral("事務所"), c.chosenOptions});
    spooler.Refusals = c.refused;
    if (!c.warning.isEmpty())
        boxes.Plan(vbOK);
    w.menu印刷->trigger();

    EXPECT_EQ(spooler.Footers(), c.footers);
    for (const FakePrintSystem::Job& job : spooler.Jobs) {
        ExpectOnePageJob(job, c.keptOptions);
        const QString number = job.Footer();
        EXPECT_EQ(job.Title,
                  number.isEmpty() ? QStringLiteral("本社ビル柱脚") : QStringLiteral("本社ビル柱脚 - ") + number);
        if (number.isEmpty()) {
            EXPECT_TRUE(job.Text().contains(QStringLiteral("Quorvel")));  // the cover
        }
    }
    if (!c.warning.isEmpty()) {
        ASSERT_EQ(boxes.Shown.size(), 1);
        EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
        EXPECT_TRUE(boxes.Shown[0].Text.endsWith(c.warning)) << boxes.Shown[0].Text.toStdString();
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
        RunCase{"NumberedCoverInARange", 3, Range(1, 2), 1, 1, 1, {"1", "2"}},
        RunCase{"PrintSystemOptionsActingAcrossPagesStayOff",
                2,
                {},
                0,
                0,
                1,
                {"1", "2"},
                {"page-set", "odd", "number-up", "2", "Collate", "true", "copies", "3", "InputSlot", "Tray2"},
                {{"InputSlot", "Tray2"}}},
        RunCase{"SecondJobRefused",
                3,
                {},
                0,
                0,
                1,
                {"1", "3"},
                {},
                {},
                {{2, kNotAccepting}},
                "次のページを印刷できませんでした。\r\n本社ビル柱脚 - 2\r\n理由：Destination \"事務所\" is not "
                "accepting jobs."}),
    [](const ::testing::TestParamInfo<RunCase>& testCase) { return std::string(testCase.param.name); });

// A long run refused whole names its first pages and counts the rest, so the box stays on the screen.
TEST(PagesNotPrinted, NamesTheFirstTenPagesOfEachReasonAndCountsTheRest)
{
    QStringList many;
    for (int page = 1; page <= 25; ++page)
        many << QStringLiteral("本社ビル柱脚 - %1").arg(page);
    const QString text = quorvel::report_messages::PagesNotPrinted(
        {{many, QStringLiteral("not accepting")}, {many.mid(0, 10), QStringLiteral("too large")}});
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1 + 10 + 1 + 1 + 10 + 1);
    EXPECT_EQ(lines.mid(1, 10), many.mid(0, 10));
    EXPECT_EQ(lines[11], QStringLiteral("ほか 15 ページ"));
    EXPECT_EQ(lines[12], QStringLiteral("理由：not accepting"));
    EXPECT_EQ(lines.mid(13, 10), many.mid(0, 10));  // exactly ten: no count
    EXPECT_EQ(lines[23], QStringLiteral("理由：too large"));
}

TEST_F(ReportWindowTest, ARefusedJobIsNamedOnceWithEachReasonAfterTheOtherPagesWentOut)
{
    state.OutputKind = 1;
    state.DataNameNoExt = QStringLiteral("本社ビル柱脚");
    auto& w = Open({1, 2});
    // Page 2 of both copies, then page 3 of the second copy for another reason.
    spooler.Refusals = {{2, kNotAccepting}, {5, kNotAccepting}, {6, QStringLiteral("Unsupported document-format.")}};
    printers.PlanPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution), Copies(2, true));
    boxes.Plan(vbOK);
    w.menu印刷->trigger();

    EXPECT_EQ(spooler.Submitted, 6);
    EXPECT_EQ(spooler.Footers(), (QStringList{"1", "3", "1"}));
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_TRUE(boxes.Shown[0].Text.endsWith(QStringLiteral(
        "次のページを印刷できませんでした。\r\n本社ビル柱脚 - 2\r\n理由：Destination \"事務所\" is not accepting jobs."
        "\r\n本社ビル柱脚 - 3\r\n理由：Unsupported document-format.")))
        << boxes.Shown[0].Text.toStdString();
    EXPECT_EQ(state.Page.PrintMode, 0);
    EXPECT_EQ(writer.PageCount, 3);
    EXPECT_TRUE(ShowsPage(1));
}

// A run the user stops part-way (a Cancel at a question) sends no copy beyond the pages it printed, and on the
// PDF route leaves no file under the chosen name, nor in place of an older one.
TEST_F(ReportWindowTest, AStoppedPrintSendsNoFurtherCopiesAndLeavesNoPdf)
{
    state.OutputKind = 1;
    auto& w = Open({4});
    report.StopPrintingAt = 3;
    printers.PlanPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution), Copies(2, true));
    w.menu印刷->trigger();
    EXPECT_EQ(spooler.Footers(), (QStringList{"1", "2"}));

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    WriteFile(pdf, "an older report");
    printers.PlanPdfFile(pdf);
    w.menu印刷->trigger();
    EXPECT_EQ(ReadFile(pdf), QByteArray("an older report"));
    EXPECT_TRUE(QDir(dir.path())
                    .entryList({platform::files::ReplacingFile::PartialPathFor(QStringLiteral("*"))},
                               QDir::Files | QDir::Hidden)
                    .isEmpty());
    printers.PlanPdfFile(dir.filePath(QStringLiteral("new.pdf")));
    w.menu印刷->trigger();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.pdf"))));

    EXPECT_TRUE(boxes.Shown.isEmpty());
    EXPECT_EQ(state.Page.PrintMode, 0);
    EXPECT_TRUE(ShowsPage(1));
}

}  // namespace
}  // namespace quorvel::testing
