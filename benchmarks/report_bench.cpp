// The report runs over the whole project: the full report previewed (every page drawn on the page canvas
// and written as its page image), the same report printed into a PDF, and the rotational-stiffness list.
#include <benchmark/benchmark.h>

#include <QDir>
#include <algorithm>

#include "benchmarks/preview_pages.h"
#include "benchmarks/report_rig.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/printer_surface.h"
#include "prg/calc/stiffness_list.h"

namespace quorvel::bench {
namespace {

namespace surface = platform::surface;

// Arg: zoom in per cent (the font sizes and the canvas follow it, as at a zoom change in the window).
// Each iteration is one preview as the report window makes it, every page image written; the same pages
// are then written on every core with no calculation (not timed), and "ratio" is the preview's time over
// that limit's. "peak_MB": the most memory the preview took above what was resident before it.
void BM_FullReportPreview(benchmark::State& bm)
{
    ReportRig rig;
    PreviewPages preview(rig, static_cast<float>(bm.range(0)));
    double previewSeconds = 0.0;
    double limitSeconds = 0.0;
    double peak = 0.0;
    for (auto _ : bm) {
        const long long before = ResidentBytes();
        ResetPeakMemory();
        previewSeconds += preview.Run([&] { rig.report.MakeCalcReport(); });
        peak = std::max(peak, static_cast<double>(PeakResidentBytes() - before) / (1024.0 * 1024.0));
        bm.PauseTiming();
        limitSeconds += preview.WriteAllCores();
        bm.ResumeTiming();
    }
    bm.counters["pages"] = rig.writer.PageCount;
    bm.counters["limit_ms"] = limitSeconds * 1000.0 / static_cast<double>(bm.iterations());
    bm.counters["ratio"] = previewSeconds / limitSeconds;
    bm.counters["peak_MB"] = peak;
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
    PreviewPages preview(rig, 100.0f);
    for (auto _ : bm)
        preview.Run([&] { ReportRotationalStiffnessList(rig.writer, rig.state, rig.options); });
    bm.counters["pages"] = rig.writer.PageCount;
}
BENCHMARK(BM_StiffnessListPreview)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench
