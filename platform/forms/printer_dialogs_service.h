// The printer dialog as the print command asks for it: the user picks a printer, or, when no printer is set
// up, a PDF file to print into, or cancels. No Qt Widgets here.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace platform::forms {

// Flags of the old platform's printer dialog.
inline constexpr int cdlPDNoSelection = 0x4;           // no "selection" print range
inline constexpr int cdlPDNoPageNums = 0x8;            // no page range
inline constexpr int cdlPDUseDevModeCopies = 0x40000;  // copies and collation are the printer's business
inline constexpr int cdlPDHidePrintToFile = 0x100000;  // no "print to file" choice

// The pages a print run sends and how often. Every report page is its own print job, so these act across the
// run's jobs and the run honours them itself: passed on to a one-page job they would act on that page alone.
enum class PageSet { All, Odd, Even };

struct PrintPages {
    int FromPage = 0;  // with ToPage, the printed page numbers to send; 0 sends every page
    int ToPage = 0;
    int Copies = 1;
    bool Collate = false;  // several copies: the whole run once per copy, else each page Copies times in a row
    PageSet Set = PageSet::All;

    // Whether the page carrying this printed number is sent; a page without a number (a cover) is sent only
    // when neither a range nor a page set limits the run.
    bool Includes(std::optional<int> number) const;

    friend bool operator==(const PrintPages&, const PrintPages&) = default;
};

struct PrinterDialogRequest {
    int Flags = 0;
    QString PdfInitDir;   // without a printer: the folder first shown for the PDF file
    QString PdfFileName;  // and the name proposed
};

// The chosen printer as the print system knows it: its queue's name and the print-system options the dialog set
// (name, value, name, value, ...).
struct PrinterQueue {
    QString Name;
    QStringList Options;
};

// The user's choice: a printer set up by the dialog with the pages to send on it, or the path of a PDF file.
class PrinterChoice {
public:
    static PrinterChoice ToPrinter(std::unique_ptr<QPrinter> printer, PrintPages pages = {}, PrinterQueue queue = {});
    static PrinterChoice ToPdfFile(const QString& path);

    PrinterChoice(PrinterChoice&&) noexcept;
    PrinterChoice& operator=(PrinterChoice&&) noexcept;
    ~PrinterChoice();

    bool IsPdfFile() const { return m_isPdf; }
    const QString& PdfPath() const { return m_pdfPath; }
    // The chosen printer's queue; empty for a PDF file.
    const PrinterQueue& Queue() const { return m_queue; }
    // What the run sends on the printer; every page once for a PDF file.
    const PrintPages& Pages() const { return m_pages; }
    // Hands the printer, as the dialog left it, to whatever prints on it; empty for a PDF file or once taken.
    std::unique_ptr<QPrinter> TakePrinter();

private:
    PrinterChoice() = default;

    bool m_isPdf = false;
    QString m_pdfPath;
    PrinterQueue m_queue;
    PrintPages m_pages;
    std::unique_ptr<QPrinter> m_printer;
};

class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;
    // Nothing when the user cancelled.
    virtual std::optional<PrinterChoice> ShowPrinter(const PrinterDialogRequest& request) = 0;
};

}  // namespace platform::forms
