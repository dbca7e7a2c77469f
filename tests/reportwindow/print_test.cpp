// The print command: back to 100 %, the print-condition dialog for the full report, the printer dialog,
// the report on the printer (a PDF file here), and the preview's navigation afterwards.
#include "report_window_fixture.h"

#include "platform/files/replacing_file.h"
#include "prg/calc/calc_report.h"
#include "prg/report/calc_report_procedures.h"
#include "prg/report/print_condition_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel::testing {
namespace {

using platform::files::ReplacingFile;
using platform::forms::vbCancel;
using platform::forms::vbOK;

// What a tool prints about a PDF file.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& pdf)
{
    for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The page footers of a PDF in page order ("-5-"; the tool drops the blanks inside them).
QStringList PdfFooters(const QString& pdf)
{
    QStringList footers;
    const QRegularExpression footer(QStringLiteral("^-\\s*(\\d+)\\s*-$"));
    for (const QString& line :
         RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
             .split(QLatin1Char('\n'))) {
        const auto match = footer.match(line.trimmed());
        if (match.hasMatch())
            footers << match.captured(1);
    }
    return footers;
}

// Which dialog the test answered and how.
void ConfirmPrint(QDialog& d, const std::function<void(Form印刷条件指定&)>& choose)
{
    auto* dialog = dynamic_cast<Form印刷条件指定*>(&d);
    ASSERT_NE(dialog, nullptr) << d.objectName().toStdString();
    choose(*dialog);
}

class ThreeCaseReportTest : public ReportWindowTest {
protected:
    ThreeCaseReportTest() { LoadThreeCaseProject(grid); }

    CaseTableGrid grid;
    CalcReport calc{state, options, writer, boxes};
    CalcReportProcedures procedures{calc, writer, state, options};
};

TEST_F(ThreeCaseReportTest, PrintingToPdfNumbersThePagesAndLeavesThePreviewNavigable)
{
    boxes.Plan(vbOK);  // the zero-load question of the third case, preview run
    auto& w = OpenWith(procedures);
    // Case 2 is pulled: its first page is in the NG list.
    ASSERT_GE(writer.PageCount, 3);
    ASSERT_TRUE(w.NgList().Items().contains(QString::number(writer.CasePageIndex[2])));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("詳細出力（崩壊メカニズム時の出力をしない）"));

    // A numbered cover and the first page numbered 5: the printed pagination differs from the preview's.
    modalScript = [](QDialog& d) {
        ConfirmPrint(d, [](Form印刷条件指定& dialog) {
            dialog.Opt表紙ページ番号[1]->click();
            dialog.Text開始ページ->setText(QStringLiteral("5"));
            dialog.Cmd印刷->click();
        });
    };
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    printers.PlanPdfFile(pdf);
    boxes.Plan(vbOK);  // the same question in the print run
    w.menu印刷->trigger();

    ASSERT_EQ(printers.Shown.size(), 1);
    EXPECT_EQ(printers.Shown[0].Flags, 0x140004);
    EXPECT_EQ(printers.Shown[0].PdfFileName, QStringLiteral("three-cases.pdf"));
    // The cover and every report page carry a number, from 5 on.
    const int printed = PdfPages(pdf);
    EXPECT_GE(printed, 4);
    QStringList numbers;
    for (int p = 0; p < printed; ++p)
        numbers << QString::number(5 + p);
    EXPECT_EQ(PdfFooters(pdf), numbers);
    EXPECT_EQ(boxes.Shown.size(), 2);
    // The dialog put the collapse output on; the caption follows.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("詳細出力（崩壊メカニズム時の出力をする）"));

    // Back to the preview: its pages, its NG list, page 1 shown.
    EXPECT_EQ(state.Page.PrintMode, 0);
    EXPECT_EQ(w.RunOnActivate, 1);
    const int pages = writer.PageCount;
    const int pulledPage = writer.CasePageIndex[2];
    const auto pulledItem = w.NgList().Items().indexOf(QString::number(pulledPage));
    ASSERT_GT(pulledItem, 0);
    EXPECT_EQ(w.Slider1->maximum(), pages);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：1/%1").arg(pages));
    EXPECT_TRUE(ShowsPage(1));
    w.Slider1->setValue(pages);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsPage(pages));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：3/3"));
    w.CmbNG_Click(static_cast<int>(pulledItem));
    EXPECT_TRUE(ShowsPage(pulledPage));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：%1/%2").arg(pulledPage).arg(pages));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：2/3"));
}

// A Cancel at the zero-load question of the third case stops the print: the pages printed before it go once,
// with no second copy of them, and a PDF is not left under the chosen name.
TEST_F(ThreeCaseReportTest, ACancelAtTheZeroLoadQuestionStopsThePrint)
{
    boxes.Plan(vbOK);  // the preview run's question
    auto& w = OpenWith(procedures);
    modalScript = [](QDialog& d) { ConfirmPrint(d, [](Form印刷条件指定& dialog) { dialog.Cmd印刷->click(); }); };
    const auto titles = [this] {
        QStringList sent;
        for (const auto& job : spooler.Jobs)
            sent << job.Title;
        return sent;
    };
    const platform::forms::PrintPages twoCollated{0, 0, 2, true, platform::forms::PageSet::All};

    printers.PlanPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution), twoCollated);
    boxes.Plan(vbOK);
    w.menu印刷->trigger();
    const QStringList whole = titles();
    ASSERT_GE(whole.size(), 8);
    const QStringList firstCopy = whole.mid(0, whole.size() / 2);
    EXPECT_EQ(whole.mid(whole.size() / 2), firstCopy);

    spooler.Jobs.clear();
    printers.PlanPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution), twoCollated);
    boxes.Plan(vbCancel);
    w.menu印刷->trigger();
    const QStringList stopped = titles();
    EXPECT_GE(stopped.size(), 3);  // the cover and the first two cases
    EXPECT_LT(stopped.size(), firstCopy.size());
    EXPECT_EQ(stopped, firstCopy.mid(0, stopped.size()));

    const QString pdf = dir.filePath(QStringLiteral("stopped.pdf"));
    printers.PlanPdfFile(pdf);
    boxes.Plan(vbCancel);
    w.menu印刷->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(ReplacingFile::PartialPathFor(pdf)));
    EXPECT_EQ(boxes.Shown.size(), 4);
    EXPECT_TRUE(ShowsPage(1));
}

// A PDF that cannot be written (a disk that holds only 24 KB of it, or a file of the chosen name marked read-only):
// the print is reported in Japanese with the reason, the older file of the chosen name stays as it was, and the
// window goes back to its preview.
TEST_F(ThreeCaseReportTest, APdfPrintThatCannotBeWrittenIsReportedAndTheOlderFileStays)
{
    boxes.Plan(vbOK);  // the zero-load question of the third case, preview run
    auto& w = OpenWith(procedures);
    modalScript = [](QDialog& d) { ConfirmPrint(d, [](Form印刷条件指定& dialog) { dialog.Cmd印刷->click(); }); };
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const struct {
        const char* name;
        std::function<void(const QString&)> arrange;
        const char* reason;
    } cases[] = {
        {"three-cases.pdf",
         [this](const QString&) { files.FillDiskAfter(QStringLiteral("three-cases.pdf"), 24 * 1024); },
         "ディスクの空き容量が不足しています。"},
        {"read-only.pdf", [&](const QString& pdf) { QFile::setPermissions(pdf, readOnly); },
         "アクセスが拒否されました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = dir.filePath(QString::fromUtf8(c.name));
        WriteFile(pdf, "older report");
        c.arrange(pdf);
        const QFile::Permissions before = QFile::permissions(pdf);
        printers.PlanPdfFile(pdf);
        boxes.Plan(vbOK);  // the question in the print run
        boxes.Plan(vbOK);  // the failure
        const qsizetype shown = boxes.Shown.size();
        w.menu印刷->trigger();

        ASSERT_EQ(boxes.Shown.size(), shown + 2);
        EXPECT_EQ(boxes.Shown.back().Title, QStringLiteral("警告"));
        EXPECT_EQ(boxes.Shown.back().Text.toStdString(),
                  QStringLiteral("処理中にエラーが発生しました。\r\nPDF ファイル「%1 の %2」を書き込めませんでした。%3"
                                 "（エラー番号 75）")
                      .arg(QDir(dir.path()).dirName(), QString::fromUtf8(c.name), QString::fromUtf8(c.reason))
                      .toStdString());
        EXPECT_EQ(ReadFile(pdf), QByteArray("older report"));
        EXPECT_EQ(QFile::permissions(pdf), before);
        EXPECT_FALSE(QFile::exists(ReplacingFile::PartialPathFor(pdf)));
        EXPECT_EQ(state.Page.PrintMode, 0);
        EXPECT_TRUE(ShowsPage(1));
    }
}

TEST_F(ThreeCaseReportTest, TheStiffnessListPrintsWithoutThePrintConditions)
{
    state.OutputKind = 1;
    auto& w = OpenWith(procedures);
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    printers.PlanPdfFile(pdf);
    w.menu印刷->trigger();
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_EQ(PdfFooters(pdf), QStringList{"1"});
    EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                    .contains(QStringLiteral("柱脚部回転剛性の算定結果")));
    EXPECT_TRUE(ShowsPage(1));
}

TEST_F(ReportWindowTest, ACancelledPrinterDialogPrintsNothingAndLaterZoomsPreview)
{
    state.OutputKind = 1;
    auto& w = Open({2});
    printers.PlanCancel();
    w.menu印刷->trigger();
    EXPECT_EQ(report.PrintRuns, 0);
    EXPECT_EQ(state.Page.PrintMode, 0);
    w.WaitForPageImages();
    ASSERT_TRUE(QFile::remove(writer.PageImagePath(2)));
    w.menu75p->trigger();
    EXPECT_EQ(report.PrintRuns, 0);
    w.WaitForPageImages();
    EXPECT_TRUE(QFile::exists(writer.PageImagePath(2)));
    EXPECT_TRUE(ShowsPage(1));
}

TEST_F(ReportWindowTest, PrintingAt150PercentFirstReturnsTo100Percent)
{
    auto& w = Open({2});
    w.menu150p->trigger();
    const int runs = report.Runs;
    bool asked = false;
    modalScript = [&](QDialog& d) {
        // The page is back at 100 % (its report re-run) before the dialog shows.
        EXPECT_NEAR(options.ReportZoom, 1.0f, 1e-4f);
        EXPECT_EQ(report.Runs, runs + 1);
        EXPECT_TRUE(w.menu100p->isChecked());
        asked = true;
        ConfirmPrint(d, [](Form印刷条件指定& dialog) { dialog.cmd中止->click(); });
    };
    w.menu印刷->trigger();
    EXPECT_TRUE(asked);
    // Cancelled: no printer dialog, no further run; the activation after the dialog set nothing up again.
    EXPECT_EQ(options.PrintConfirmed, 0);
    EXPECT_EQ(report.Runs, runs + 1);
    EXPECT_EQ(w.RunOnActivate, 1);
    EXPECT_EQ(state.Page.PrintMode, 0);
}

TEST_F(ReportWindowTest, AnErrorWhilePrintingIsReportedAndThePreviewComesBack)
{
    state.OutputKind = 1;
    auto& w = Open({1, 1, 1}, {2});
    report.FailDuring = [this] {
        if (state.Page.PrintMode != 0)
            throw std::runtime_error("printer jammed");
    };
    printers.PlanPdfFile(dir.filePath(QStringLiteral("failed.pdf")));
    boxes.Plan(vbOK);
    w.menu印刷->trigger();
    // The pages before the error are no whole report: no PDF is left under the chosen name.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("failed.pdf"))));
    EXPECT_FALSE(QFile::exists(ReplacingFile::PartialPathFor(dir.filePath(QStringLiteral("failed.pdf")))));
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_TRUE(boxes.Shown[0].Text.contains(QStringLiteral("printer jammed")));
    EXPECT_EQ(state.Page.PrintMode, 0);
    EXPECT_EQ(writer.PageCount, 3);
    EXPECT_EQ(w.NgList().Items(), (QStringList{"-NG-", "2"}));
    w.Slider1->setValue(3);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsPage(3));
    // The canvas is the surface again.
    w.menu50p->trigger();
    EXPECT_EQ(report.PrintRuns, 1);
    EXPECT_TRUE(ShowsPage(1));
}

}  // namespace
}  // namespace quorvel::testing
