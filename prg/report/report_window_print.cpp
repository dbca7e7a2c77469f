// The report window's print command: back to 100 %, the print-condition dialog (full report only), the
// printer dialog, and the report run once more on the printer (or into a PDF file without a printer).
// The printed pagination differs from the preview's, so the preview's page tables and NG list are put
// back afterwards and navigation keeps pointing at the preview's page images.
#include "prg/report/report_window.h"

#include "platform/files/paths.h"
#include "platform/forms/printer_dialogs_service.h"
#include "platform/surface/printer_surface.h"
#include "prg/report/print_condition_dialog.h"
#include "prg/report/print_run.h"

#include <QComboBox>
#include <QPrinter>

namespace quorvel {
namespace {

// What a preview run left for navigation.
struct PreviewTables {
    std::int16_t PageCount;
    std::vector<std::int16_t> PageCaseIndex;
    std::vector<std::int16_t> CasePageIndex;
    std::int16_t NGCount;
    QStringList NgItems;
    bool NgVisible;
};

}  // namespace

void Form表示::menu印刷_Click()
{
    Handle([this] { PrintReport(); });
}

void Form表示::PrintReport()
{
    // The printed font sizes follow the zoom.
    if (options_.ReportZoom < 0.99f || options_.ReportZoom > 1.01f)
        ZoomMenu(menu100p, 100.0f);

    if (state_.OutputKind == 2) {
        RunOnActivate = 0;
        {
            Form印刷条件指定 dialog(state_, options_, services_.Boxes, this);
            services_.ShowModal(dialog);
        }
        // The activation that follows our own dialog: the caption may change, the report is not run again.
        Form_Activate();
        if (options_.PrintConfirmed == 0)
            return;
    }

    state_.Page.PrintMode = -1;
    platform::forms::PrinterDialogRequest request;
    request.Flags = platform::forms::cdlPDHidePrintToFile | platform::forms::cdlPDUseDevModeCopies |
                    platform::forms::cdlPDNoSelection;
    request.PdfInitDir = state_.DataFolder.isEmpty() ? state_.DatFolder : state_.DataFolder;
    request.PdfFileName =
        (state_.DataNameNoExt.isEmpty() ? QStringLiteral("Quorvel") : state_.DataNameNoExt) + QStringLiteral(".pdf");
    std::optional<platform::forms::PrinterChoice> choice = services_.Printers.ShowPrinter(request);
    if (!choice) {
        state_.Page.PrintMode = 0;
        return;
    }
    PrintRun run(services_.Spooler, *choice, state_.DataNameNoExt);
    // The pages numbered so far: a page ending without a new number is one that carries none (the cover).
    std::int16_t numbered = 0;
    const auto pageEnded = [&](QPrinter& device, platform::surface::PageDrawing page) {
        std::optional<std::int32_t> number;
        if (writer_.PageCount != numbered) {
            numbered = writer_.PageCount;
            number = writer_.PrintedPageNumber(numbered);
        }
        run.PageEnded(device, number, std::move(page));
    };
    std::unique_ptr<platform::surface::PrinterSurface> printer =
        choice->IsPdfFile() ? platform::surface::PrinterSurface::ToPdf(services_.Files, choice->PdfPath())
                            : std::make_unique<platform::surface::PrinterSurface>(choice->TakePrinter(), pageEnded);

    const PreviewTables preview{writer_.PageCount, writer_.PageCaseIndex, writer_.CasePageIndex,
                                writer_.NGCount,   ngCombo_->Items(),     controls_.CmbNG.Visible};
    // Whatever happens on the printer, the window goes back to its preview.
    struct BackToPreview {
        Form表示& window;
        const PreviewTables& tables;
        ~BackToPreview()
        {
            window.writer_.objOutput = &window.pages_;
            window.state_.Page.PrintMode = 0;
            window.options_.ViewMode = 1;
            window.writer_.PageCount = tables.PageCount;
            window.writer_.PageCaseIndex = tables.PageCaseIndex;
            window.writer_.CasePageIndex = tables.CasePageIndex;
            window.writer_.NGCount = tables.NGCount;
            window.ngCombo_->SetItems(tables.NgItems);
            window.ngCombo_->SetVisible(tables.NgVisible);
            window.LayoutNavigation();
            try {
                window.LoadPageImage(window.writer_.PageImagePath(1));
            } catch (...) {
                // Page 1 says in the page area that it cannot be shown.
            }
        }
    } restore{*this, preview};

    writer_.objOutput = printer.get();
    bool completed = true;
    if (ReadyFlag == 1) {
        try {
            completed = RunReport();
        } catch (...) {
            printer->AbortPage();
            throw;
        }
    }
    // A run the user stopped leaves no PDF under the chosen name and sends no further copies.
    if (completed)
        printer->Finish();
    else
        printer->Discard();
    if (!choice->IsPdfFile())
        run.Finish(printer->Printer(), completed);
}

}  // namespace quorvel
