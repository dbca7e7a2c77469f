// The printer dialog as the print command asks for it: the user picks a printer, or, when no printer is set
// up, a PDF file to print into, or cancels. No Qt Widgets here.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QPrinter;

namespace platform::forms {

// Flags of the old platform's printer dialog.
inline constexpr int cdlPDNoSelection = 0x4;          // no "selection" print range
inline constexpr int cdlPDNoPageNums = 0x8;           // no page range
inline constexpr int cdlPDUseDevModeCopies = 0x40000;  // copies and collation are the printer's business
inline constexpr int cdlPDHidePrintToFile = 0x100000;  // no "print to file" choice

struct PrinterDialogRequest {
    int Flags = 0;
    QString PdfInitDir;   // without a printer: the folder first shown for the PDF file
    QString PdfFileName;  // and the name proposed
};

// The user's choice: a printer set up by the dialog, or the path of a PDF file.
class PrinterChoice {
public:
    static PrinterChoice ToPrinter(std::unique_ptr<QPrinter> printer);
    static PrinterChoice ToPdfFile(const QString& path);

    PrinterChoice(PrinterChoice&&) noexcept;
    PrinterChoice& operator=(PrinterChoice&&) noexcept;
    ~PrinterChoice();

    bool IsPdfFile() const { return m_isPdf; }
    const QString& PdfPath() const { return m_pdfPath; }
    // The chosen printer's name; empty for a PDF file.
    const QString& PrinterName() const { return m_printerName; }
    // Hands the printer, as the dialog left it, to whatever prints on it; empty for a PDF file or once taken.
    std::unique_ptr<QPrinter> TakePrinter();

private:
    PrinterChoice() = default;

    bool m_isPdf = false;
    QString m_pdfPath;
    QString m_printerName;
    std::unique_ptr<QPrinter> m_printer;
};

class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;
    // Nothing when the user cancelled.
    virtual std::optional<PrinterChoice> ShowPrinter(const PrinterDialogRequest& request) = 0;
};

}  // namespace platform::forms
