// The report window on the whole project: a zoom change (the report runs again at the new size and the
// navigation is laid out), and page navigation (the page slider let go on a page: its image is loaded and
// the page is painted). Also the page-image load alone.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QSlider>

#include "benchmarks/report_rig.h"
#include "platform/files/file_ops.h"
#include "platform/forms/printer_dialogs_service.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/print_system_cups.h"
#include "prg/report/calc_report_procedures.h"
#include "prg/report/preview_widgets.h"
#include "prg/report/report_window.h"

#include <memory>

namespace quorvel::bench {
namespace {

class NoPrinter : public platform::forms::PrinterDialogs {
public:
    std::optional<platform::forms::PrinterChoice> ShowPrinter(const platform::forms::PrinterDialogRequest&) override
    {
        return std::nullopt;
    }
};

// The full report's window as the design-result command opens it, at 100 % after its first activation.
struct WindowRig {
    WindowRig()
    {
        rig.state.OutputKind = 2;
        window.show();
        QApplication::processEvents();
        window.WaitForPageImages();
    }
    ~WindowRig() { window.hide(); }

    ReportRig rig;
    CalcReportProcedures procedures{rig.report, rig.writer, rig.state, rig.options};
    NoPrinter printers;
    platform::files::DiskFileOps files;
    platform::surface::CupsPrintSystem spooler;
    Form表示 window{rig.state,
                    rig.writer,
                    rig.options,
                    procedures,
                    ReportWindowServices{rig.boxes, printers, files, spooler, ExecModal(), 96.0, 0, &ReportFonts()},
                    QSize(12000, 11000)};
};

QAction* ZoomMenu(Form表示& window, int pct)
{
    switch (pct) {
    case 50: return window.menu50p;
    case 75: return window.menu75p;
    case 150: return window.menu150p;
    case 200: return window.menu200p;
    default: return window.menu100p;
    }
}

// From the output command to page 1 painted: the old page images deleted, the report window loaded and
// shown, its first activation run and its page canvas painted. Closing the window is not timed.
void BM_FirstPageVisible(benchmark::State& bm)
{
    ReportRig rig;
    rig.state.OutputKind = 2;
    CalcReportProcedures procedures{rig.report, rig.writer, rig.state, rig.options};
    NoPrinter printers;
    platform::files::DiskFileOps files;
    platform::surface::CupsPrintSystem spooler;
    for (auto _ : bm) {
        rig.writer.DeletePageImages();
        auto window = std::make_unique<Form表示>(
            rig.state, rig.writer, rig.options, procedures,
            ReportWindowServices{rig.boxes, printers, files, spooler, ExecModal(), 96.0, 0, &ReportFonts()},
            QSize(12000, 11000));
        window->show();
        while (window->ReadyFlag == 0)
            QApplication::processEvents();
        window->Pict->repaint();
        bm.PauseTiming();
        window.reset();
        bm.ResumeTiming();
    }
    bm.counters["pages"] = rig.writer.PageCount;
}
BENCHMARK(BM_FirstPageVisible)->Unit(benchmark::kMillisecond);

// Arg: the zoom chosen from the menu, in per cent. Until the new page 1 is painted; the other pages are
// written in the background meanwhile, and the next iteration stops that work first, as the menu does.
void BM_WindowZoomChange(benchmark::State& bm)
{
    WindowRig w;
    QAction* menu = ZoomMenu(w.window, static_cast<int>(bm.range(0)));
    for (auto _ : bm) {
        menu->trigger();
        w.window.Pict->repaint();
    }
    bm.counters["pages"] = w.rig.writer.PageCount;
}
BENCHMARK(BM_WindowZoomChange)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Arg: the zoom the pages are shown at.
void BM_WindowPageNavigation(benchmark::State& bm)
{
    WindowRig w;
    if (bm.range(0) != 100)
        ZoomMenu(w.window, static_cast<int>(bm.range(0)))->trigger();
    const int pages = w.rig.writer.PageCount;
    int page = 0;
    for (auto _ : bm) {
        page = page % pages + 1;
        w.window.Slider1->setValue(page);
        w.window.Slider1_MouseUp();
        w.window.Pict->repaint();
    }
    bm.counters["pages"] = pages;
}
BENCHMARK(BM_WindowPageNavigation)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// One saved page image loaded onto the canvas, the part of navigation that reads the file.
void BM_LoadPageImage(benchmark::State& bm)
{
    ReportRig rig;
    platform::surface::PageCanvas canvas(PreviewCanvasSize(rig.state.Page, 100.0f), 96.0);
    rig.writer.objOutput = &canvas;
    rig.report.MakeCalcReport();
    const int pages = rig.writer.PageCount;
    int page = 0;
    for (auto _ : bm) {
        page = page % pages + 1;
        canvas.LoadPicture(rig.writer.PageImagePath(page));
    }
    bm.counters["pages"] = pages;
}
BENCHMARK(BM_LoadPageImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench
