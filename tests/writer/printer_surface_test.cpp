// The printer's PDF fallback: one page per job, footers, A4, no blank last page, dropped pages.
#include "platform/files/replacing_file.h"
#include "platform/forms/font_substitutions.h"
#include "platform/surface/printer_surface.h"
#include "support/failing_file_ops.h"
#include "writer_fixture.h"

#include <QFileInfo>
#include <functional>

#include <QProcess>
#include <QRegularExpression>

namespace quorvel::testing {
namespace {

using platform::files::ReplacingFile;
using platform::surface::PrinterSurface;
using platform::surface::SurfaceError;

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrinterSurfaceTest : public WriterTest {
protected:
    // Three report pages, "Report page 1" … "Report page 3", printed through the writer onto the printer.
    void PrintThreePages(PrinterSurface& printer)
    {
        platform::forms::InstallFontSubstitutions();
        state.Page.PrintMode = -1;
        writer.objOutput = &printer;
        writer.PreviewScale = 1.0f;
        writer.ComputeFontSizes();
        writer.CurX = writer.ReportTab1 = 10;
        writer.CurY = writer.TextTop = state.Page.FrameTop;
        printer.SetFontName(options.ReportFontName);
        printer.SetFontSize(writer.ReportFontSizeMid);
        writer.MeasureLineHeight();
        for (int p = 1; p <= 3; ++p) {
            writer.NewLineSpaced();
            writer.PrintAt(QStringLiteral("Report page %1").arg(p));
            writer.EndPage(p == 3 ? 1 : 0);
        }
    }
};

TEST_F(PrinterSurfaceTest, PrinterWritesOnePdfPagePerJob)
{
    const QString pdf = WorkFile("report.pdf");
    auto printer = PrinterSurface::ToPdf(pdf);
    options.FirstPageNo = 5;
    PrintThreePages(*printer);

    // An unfinished page is dropped: neither aborted drawing nor a page end without drawing sends a page.
    printer->PrintLine(QStringLiteral("dropped"));
    printer->AbortPage();
    printer->EndDoc();
    EXPECT_THROW(printer->Cls(), SurfaceError);
    EXPECT_EQ(printer->PagesSent(), 3);
    printer->Finish();

    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
        << info.toStdString();

    const QStringList pages = RunTool("pdftotext", {"-raw", pdf, "-"}).split('\f');
    ASSERT_GE(pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Report page %1").arg(p + 1))) << pages[p].toStdString();
        EXPECT_TRUE(pages[p].contains(QStringLiteral("- %1 -").arg(p + 5))) << pages[p].toStdString();
    }
    EXPECT_FALSE(pages.join("").contains("dropped"));
}

// A PDF that cannot be written whole, or over a file marked read-only, is reported with the system's reason when
// the print finishes, and the chosen name is left as it was: an older file of that name whole, or no file at all.
TEST_F(PrinterSurfaceTest, APdfThatCannotBeWrittenWholeIsReportedAndLeavesTheChosenNameAsItWas)
{
    const QString pdf = WorkFile("report.pdf");
    const QString full = QStringLiteral("ディスクの空き容量が不足しています。");
    const QString folder = QStringLiteral("同じ名前のフォルダーがあります。");
    const struct {
        const char* what;
        bool older;  // a file of the chosen name is there before
        std::function<void(testsupport::FailingFileOps&)> fail;
        QString reason;
    } cases[] = {
        {"disk full part-way", true, [](auto& files) { files.FillDiskAfter("report.pdf", 4000); }, full},
        {"disk full at once", false, [](auto& files) { files.FillDiskAfter("report.pdf", 0); }, full},
        {"a folder of each name of the partial file", true,
         [&pdf](auto&) {
             for (int choice = 0; choice < ReplacingFile::kPartialNames; ++choice)
                 QDir().mkdir(ReplacingFile::PartialPathFor(pdf, choice));
         },
         folder},
        {"a folder of the chosen name", false, [this](auto&) { QDir(root.filePath("tmp")).mkdir("report.pdf"); },
         folder},
        {"a read-only file of the chosen name", true,
         [&pdf](auto&) { QFile::setPermissions(pdf, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); },
         QStringLiteral("アクセスが拒否されました。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(WorkFile("report.pdf")).removeRecursively();
        for (int choice = 0; choice < ReplacingFile::kPartialNames; ++choice)
            QDir(ReplacingFile::PartialPathFor(pdf, choice)).removeRecursively();
        QFile::remove(pdf);
        if (c.older) {
            QFile older(pdf);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        testsupport::FailingFileOps files;
        c.fail(files);

        auto printer = PrinterSurface::ToPdf(files, pdf);
        PrintThreePages(*printer);
        try {
            printer->Finish();
            ADD_FAILURE() << "reported as printed";
        } catch (const SurfaceError& e) {
            EXPECT_EQ(e.Number, platform::surface::errPathFileAccess);
            EXPECT_EQ(
                e.Description.toStdString(),
                (QStringLiteral("PDF ファイル「tmp の report.pdf」を書き込めませんでした。") + c.reason).toStdString());
        }
        QFile left(pdf);
        if (c.older) {
            ASSERT_TRUE(left.open(QIODevice::ReadOnly));
            EXPECT_EQ(left.readAll(), QByteArray("older"));
        } else {
            EXPECT_FALSE(QFileInfo(pdf).isFile());
        }
        EXPECT_FALSE(QFileInfo(ReplacingFile::PartialPathFor(pdf)).isFile());
    }
}

}  // namespace
}  // namespace quorvel::testing
