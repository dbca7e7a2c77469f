// The printer dialog of the running program: the toolkit's print dialog when a printer is set up, else a
// save-as dialog for the PDF file that stands in for the printer.
#pragma once

#include "platform/forms/file_dialogs_service.h"
#include "platform/forms/printer_dialogs_service.h"

#include <QAbstractPrintDialog>

#include <functional>

class QWidget;

namespace platform::forms {

class QtPrinterDialogs : public PrinterDialogs {
public:
    // files asks for the PDF file; printerIsSetUp tells whether the system has a printer (the toolkit's
    // list of printers by default).
    explicit QtPrinterDialogs(FileDialogs& files, std::function<QWidget*()> parent = {},
                              std::function<bool()> printerIsSetUp = {});
    std::optional<PrinterChoice> ShowPrinter(const PrinterDialogRequest& request) override;

private:
    FileDialogs& m_files;
    std::function<QWidget*()> m_parent;
    std::function<bool()> m_printerIsSetUp;
};

// Hides the choices of the toolkit's print dialog (or of its printer's properties dialog) that would act on each
// one-page job by itself, and the page-set choice when the dialog's list cannot be read.
void HideChoicesActingPerJob(QWidget& dialog);

// The choices the print dialog offers under the old platform's flags.
QAbstractPrintDialog::PrintDialogOptions PrintDialogOptionsFromFlags(int flags);

// The save-as request for the PDF file that stands in for a missing printer.
FileDialogRequest PdfFileRequest(const PrinterDialogRequest& request);

}  // namespace platform::forms
