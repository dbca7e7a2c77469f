#include "platform/forms/qt_printer_dialogs.h"

#include <QChildEvent>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTabWidget>

#include <algorithm>

namespace platform::forms {
namespace {

// Where the toolkit keeps the print-system options its dialogs set (name, value, name, value, ...).
constexpr auto kPrintSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Hides the tab whose page holds the named control.
void HideTabHolding(QWidget& dialog, const char* controlName)
{
    auto* control = dialog.findChild<QWidget*>(QLatin1String(controlName));
    for (QWidget* page = control; page && page != &dialog; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(page) >= 0) {
            tabs->setTabVisible(tabs->indexOf(page), false);
            return;
        }
    }
}

// The page-set list as the toolkit makes it: all, odd and even pages, in that order; none when the toolkit's
// dialog has it under another name or shape.
const QComboBox* PageSetList(const QWidget& dialog)
{
    const auto* list = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    return list && list->count() == 3 ? list : nullptr;
}

}  // namespace

// The toolkit's print dialog offers a few choices that act on each print job by itself: reverse order, two-sided
// printing, a free list of pages handed to the print system, and in the printer's properties the page tab (paper,
// orientation, margins, pages per sheet) and banner pages. Every report page being its own job on A4 portrait,
// none of them can work across the report, so they are not offered. The names are those the toolkit gives its
// controls.
void HideChoicesActingPerJob(QWidget& dialog)
{
    for (const char* name : {"reverse", "duplex", "pagesRadioButton", "pagesLineEdit", "bannerPagesGroupBox"})
        if (auto* control = dialog.findChild<QWidget*>(QLatin1String(name)))
            control->hide();
    HideTabHolding(dialog, "pageSetup");
    // Without two-sided printing the options tab holds only the colour choice, which the toolkit shows for PDF
    // output alone (a printer takes its colour from its properties): the tab would stand empty.
    HideTabHolding(dialog, "duplex");
    // A page set the run cannot read is not offered: it would print every page whatever the user chose.
    if (!PageSetList(dialog))
        for (const char* name : {"pageSetCombo", "pageSetLabel"})
            if (auto* control = dialog.findChild<QWidget*>(QLatin1String(name)))
                control->hide();
}

namespace {

// The printer's properties dialog is made when the user opens it, as a child of the print dialog.
class PropertiesDialogTrimmer : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished)
            if (auto* properties = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
                HideChoicesActingPerJob(*properties);
        return false;
    }
};

// The page set as the user chose it. The dialog also stores it as a print-system option, but there swapped
// whenever a page range starts on an even page, so the list itself is read: all, odd and even pages, in that order.
PageSet ChosenPageSet(const QPrintDialog& dialog)
{
    const QComboBox* list = PageSetList(dialog);
    if (!list)
        return PageSet::All;
    switch (list->currentIndex()) {
    case 1: return PageSet::Odd;
    case 2: return PageSet::Even;
    default: return PageSet::All;
    }
}

PrintPages ChosenPages(const QPrintDialog& dialog, const QPrinter& printer)
{
    PrintPages pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        pages.FromPage = printer.fromPage();
        pages.ToPage = std::max(printer.fromPage(), printer.toPage());
    }
    pages.Copies = std::max(1, printer.copyCount());
    pages.Collate = printer.collateCopies();
    pages.Set = ChosenPageSet(dialog);
    return pages;
}

}  // namespace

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
    HideChoicesActingPerJob(dialog);
    PropertiesDialogTrimmer trimmer;
    dialog.installEventFilter(&trimmer);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const PrintPages pages = ChosenPages(dialog, *printer);
    PrinterQueue queue{printer->printerName(),
                       printer->printEngine()->property(kPrintSystemOptions).toStringList()};
    return PrinterChoice::ToPrinter(std::move(printer), pages, std::move(queue));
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
