// The printer's PDF fallback: one page per job, footers, A4, no blank last page, dropped pages.
#include "platform/forms/font_substitutions.h"
#include "platform/surface/printer_surface.h"
#include "writer_fixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace quorvel::testing {
namespace {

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

TEST_F(WriterTest, PrinterWritesOnePdfPagePerJob)
{
    platform::forms::InstallFontSubstitutions();
    const QString pdf = WorkFile("report.pdf");
    auto printer = PrinterSurface::ToPdf(pdf);
    state.Page.PrintMode = -1;
    options.FirstPageNo = 5;
    writer.objOutput = printer.get();
    writer.PreviewScale = 1.0f;
    writer.ComputeFontSizes();
    writer.CurX = writer.ReportTab1 = 10;
    writer.CurY = writer.TextTop = state.Page.FrameTop;
    printer->SetFontName(options.ReportFontName);
    printer->SetFontSize(writer.ReportFontSizeMid);
    writer.MeasureLineHeight();
    for (int p = 1; p <= 3; ++p) {
        writer.NewLineSpaced();
        writer.PrintAt(QStringLiteral("Report page %1").arg(p));
        writer.EndPage(p == 3 ? 1 : 0);
    }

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

}  // namespace
}  // namespace quorvel::testing
