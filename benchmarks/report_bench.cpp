// The report runs over the whole project: the full report previewed (every page drawn on the page canvas
// and written as its page image), the same report printed into a PDF, and the rotational-stiffness list.
#include <benchmark/benchmark.h>

#include <QDir>

#include "benchmarks/report_rig.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/printer_surface.h"
#include "prg/calc/stiffness_list.h"

namespace quorvel::bench {
namespace {

namespace surface = platform::surface;

// Arg: zoom in per cent (the font sizes and the canvas follow it, as at a zoom change in the window).
void BM_FullReportPreview(benchmark::State& bm)
{
    const float pct = static_cast<float>(bm.range(0));
    ReportRig rig;
    surface::PageCanvas canvas(PreviewCanvasSize(rig.state.Page, pct), 96.0);
    rig.options.ReportZoom = pct / 100.0f;
    rig.writer.objOutput = &canvas;
    for (auto _ : bm)
        rig.report.MakeCalcReport();
    bm.counters["pages"] = rig.writer.PageCount;
}
BENCHMARK(BM_FullReportPreview)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_FullReportPrintPdf(benchmark::State& bm)
{
    ReportRig rig;
    rig.state.Page.PrintMode = -1;
    const QString pdf = BenchProject::Get().WorkFolder() + QStringLiteral("/report.pdf");
    int pages = 0;
    for (auto _ : bm) {
        auto printer = surface::PrinterSurface::ToPdf(pdf);
        rig.writer.objOutput = printer.get();
        rig.report.MakeCalcReport();
        printer->Finish();
        pages = printer->PagesSent();
    }
    rig.writer.objOutput = nullptr;
    bm.counters["pages"] = pages;
    bm.counters["kB"] = static_cast<double>(QFileInfo(pdf).size()) / 1024.0;
    QFile::remove(pdf);
}
BENCHMARK(BM_FullReportPrintPdf)->Unit(benchmark::kMillisecond);

void BM_StiffnessListPreview(benchmark::State& bm)
{
    ReportRig rig;
    rig.state.OutputKind = 1;
    surface::PageCanvas canvas(PreviewCanvasSize(rig.state.Page, 100.0f), 96.0);
    rig.writer.objOutput = &canvas;
    for (auto _ : bm)
        ReportRotationalStiffnessList(rig.writer, rig.state, rig.options);
    bm.counters["pages"] = rig.writer.PageCount;
}
BENCHMARK(BM_StiffnessListPreview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench
