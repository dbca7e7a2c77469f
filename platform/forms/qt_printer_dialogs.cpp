#include "platform/forms/qt_printer_dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::forms {

QtPrinterDialogs::QtPrinterDialogs(FileDialogs& files, std::function<QWidget*()> parent,
                                   std::function<bool()> printerIsSetUp)
    : m_files(files), m_parent(std::move(parent)), m_printerIsSetUp(std::move(printerIsSetUp))
{
    if (!m_printerIsSetUp)
        m_printerIsSetUp = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
}

std::optional<PrinterChoice> QtPrinterDialogs::ShowPrinter(const PrinterDialogRequest& request)
{
    if (!m_printerIsSetUp()) {
        const std::optional<ChosenFile> pdf = m_files.ShowSave(PdfFileRequest(request));
        if (!pdf)
            return std::nullopt;
        return PrinterChoice::ToPdfFile(pdf->FileName);
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), m_parent ? m_parent() : nullptr);
    dialog.setOptions(PrintDialogOptionsFromFlags(request.Flags));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PrinterChoice::ToPrinter(std::move(printer));
}

QAbstractPrintDialog::PrintDialogOptions PrintDialogOptionsFromFlags(int flags)
{
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies;
    if (!(flags & cdlPDHidePrintToFile))
        options |= QAbstractPrintDialog::PrintToFile;
    if (!(flags & cdlPDNoSelection))
        options |= QAbstractPrintDialog::PrintSelection;
    if (!(flags & cdlPDNoPageNums))
        options |= QAbstractPrintDialog::PrintPageRange;
    return options;
}

FileDialogRequest PdfFileRequest(const PrinterDialogRequest& request)
{
    FileDialogRequest pdf;
    pdf.DialogTitle = QStringLiteral("PDFファイルに印刷");
    pdf.Filter = QStringLiteral("PDFファイル(*.pdf)|*.pdf|");
    pdf.InitDir = request.PdfInitDir;
    pdf.FileName = request.PdfFileName;
    pdf.DefaultExt = QStringLiteral("pdf");
    pdf.Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    return pdf;
}

}  // namespace platform::forms
