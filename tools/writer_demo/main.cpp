// writer_demo [OUT_DIR]: draws a demo report of several pages through the report writer, once as the
// preview (page images OUT_DIR/tmp/N.pct, copied to OUT_DIR/page-N.png) and once as a print run with a
// numbered cover page (OUT_DIR/report.pdf). Texts, superscripts, powers of ten, a dotted separator and
// verdicts, an NG among them, are all drawn as the report draws them.
#include "platform/forms/font_substitutions.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/printer_surface.h"
#include "platform/text/format.h"
#include "prg/calc/report_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

using namespace quorvel;
namespace surface = platform::surface;

namespace {

const int DemoCases = 2;

// One case's pages, drawn the way the report's check chapters draw them.
void DrawCase(ReportWriter& w, surface::ReportSurface& out, const ReportOptions& options, int caseNo)
{
    auto spacedLineAt = [&](float x, const QString& text) {
        w.CurY += w.LineSpacing * w.LineHeight;
        w.CurX = x;
        w.PrintAt(text);
    };

    out.SetFontName(options.ReportFontName);
    out.SetFontSize(w.ReportFontSize);
    w.MeasureLineHeight();
    w.PrintAt(QStringLiteral("C%1 通り芯 X%1-Y1（デモ）").arg(caseNo));
    w.CurY += w.LineSpacing * w.LineHeight;
    w.PrintAt(QStringLiteral("柱 Ｈ-400×200×8×13 (SN490)"));
    out.SetFontSize(w.ReportFontSizeMid);
    w.MeasureLineHeight();

    w.EnsureSpaceOnPage(0, 6);
    w.NewLineSpaced();
    spacedLineAt(w.LeftMargin + w.ReportTab1, QStringLiteral("1. 柱脚の許容応力度の検討"));
    spacedLineAt(w.LeftMargin + w.ReportTab3, QStringLiteral("1) 応力解析のための回転剛性を求める"));

    // Units with a squared millimetre: text up to "mm", then the raised 2, then the rest.
    spacedLineAt(w.LeftMargin + w.ReportTab4, QStringLiteral("F = 325 (N/mm"));
    w.PrintSuperscriptAfter(QStringLiteral("F = 325 (N/mm"), QStringLiteral("2"));
    w.PrintAt(QStringLiteral(")"));

    w.CurY += w.LineSpacing * w.LineHeight;
    w.CurX = w.LeftMargin + w.ReportTab4;
    w.PrintRun(QStringLiteral("Kbs = E･nt･Ab( dt + dc )"), QStringLiteral("2"), 0);
    w.PrintRun(QStringLiteral(" / ( 2･lb )"), QString(), 1);
    w.CurX = w.LeftMargin + w.ReportTab4;
    w.PrintPowerOfTen(QStringLiteral("Mu = "), 123456.0f, QStringLiteral("0.##0E-00"), 0);
    w.PrintRun(QStringLiteral(" (N･mm)"), QString(), 1);
    w.CurX = w.LeftMargin + w.ReportTab4;
    w.PrintPowerOfTen(QStringLiteral("ε = "), 0.000123f, QStringLiteral("0.###E+00"), 1);

    // Enough lines to run over a page, each block kept whole.
    for (int k = 1; k <= 14; ++k) {
        w.EnsureSpaceOnPage(1, 3);
        w.NewLineSpaced();
        spacedLineAt(w.LeftMargin + w.ReportTab3, QStringLiteral("%1) 検討項目 %1").arg(k + 1));
        // Case 2's eighth item fails; every other item passes.
        const float sigma = (caseNo == 2 && k == 8) ? 125.0f : 30.0f + 4.0f * static_cast<float>(k);
        const bool passed = sigma / 100.0f < 1.0f;
        spacedLineAt(w.LeftMargin + w.ReportTab4, QStringLiteral("σ/f = ") +
                                                      platform::text::Format(sigma, QStringLiteral("##0.0")) +
                                                      QStringLiteral(" / 100"));
        w.LineText = QStringLiteral("= ") + platform::text::Format(sigma / 100.0f, QStringLiteral("##0.00"));
        w.PrintVerdictLine(w.LeftMargin + w.ReportTab4 + w.ReportTab2,
                           passed ? QStringLiteral(" ＜ 1") : QStringLiteral(" ≧ 1"), passed);
    }

    if (caseNo == DemoCases) {
        // The separator of the stiffness list; lines drawn after it on this surface stay dotted.
        w.CurY += w.LineSpacing * w.LineHeight;
        w.CurX = w.ReportTab3;
        w.DrawDottedSeparator();
        spacedLineAt(w.LeftMargin + w.ReportTab1, QStringLiteral("以上"));
    }
}

// One report run on one surface, as the report procedure runs it.
void RunDemoReport(ReportWriter& w, surface::ReportSurface& out, ProgramState& state, const ReportOptions& options)
{
    const bool printing = state.Page.PrintMode != 0;
    w.LineSpacing = 1.5f;
    if (!printing && w.PageCount > 0) {
        w.DeletePageImages();
        w.PageCount = 0;
    }
    w.PreviewScale = printing ? 1.0f : ReportWriter::PreviewFontScale;
    w.ComputeFontSizes();
    w.PageCount = 0;
    w.SetReportTabStops();
    w.StartNgList();
    w.PrintCoverPage();
    try {
        out.SetForeColor(ReportTextColour);
        out.Cls();
    } catch (const surface::SurfaceError&) {
        // The printer has no clear; the report lets that pass.
    }

    for (int c = 1; c <= DemoCases; ++c) {
        w.CaseNo = static_cast<std::int16_t>(c);
        w.RecordCaseStart();
        w.LeftMargin = w.CurX = w.ReportTab1;
        w.TextTop = w.CurY = state.Page.FrameTop;
        if (!printing)
            w.DrawPageFrame();
        DrawCase(w, out, options, c);
        w.EndPage(printing && c == DemoCases ? 1 : 0);
    }
    if (!printing)
        out.LoadPicture(w.PageImagePath(1));
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    platform::forms::InstallFontSubstitutions();
    const QString outDir =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("writer-demo")).absolutePath();
    QDir().mkpath(outDir + "/prg");
    QDir().mkpath(outDir + "/tmp");

    ProgramState state;
    state.AppPath = outDir + "/prg";
    ReportOptions options;
    NgItems ng;
    ReportWriter writer(state, options);
    writer.CmbNG = &ng;

    try {
        // Preview at 100 %: the calibrated page size in pixels of a 96 dpi screen (15 twips a pixel).
        const PageModel& page = state.Page;
        const QSize canvasSize(qRound(page.PageWidthMm * page.TwipsPerMm * state.ScreenScale / 15.0f),
                               qRound(page.PageHeightMm * page.TwipsPerMm * state.ScreenScale / 15.0f));
        surface::PageCanvas canvas(canvasSize, 96.0);
        state.Page.PrintMode = 0;
        writer.objOutput = &canvas;
        RunDemoReport(writer, canvas, state, options);
        for (int p = 1; p <= writer.PageCount; ++p) {
            const QString png = outDir + QStringLiteral("/page-%1.png").arg(p);
            QFile::remove(png);
            QFile::copy(writer.PageImagePath(p), png);
        }
        std::printf("preview: %d pages, NG list %s\n", writer.PageCount, qPrintable(ng.Items.join(' ')));

        // Print run: a numbered cover page, then the report; to a PDF as when no printer is set up.
        options.PrintCover = 1;
        options.CoverPageNumbered = 1;
        auto printer = surface::PrinterSurface::ToPdf(outDir + "/report.pdf");
        state.Page.PrintMode = -1;
        writer.objOutput = printer.get();
        RunDemoReport(writer, *printer, state, options);
        printer->Finish();
        std::printf("print: %d pages, NG list %s\n", writer.PageCount, qPrintable(ng.Items.join(' ')));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "writer_demo: %s\n", e.what());
        return 1;
    }
    std::printf("written to %s\n", qPrintable(outDir));
    return 0;
}
