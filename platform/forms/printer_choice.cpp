#include "platform/forms/printer_dialogs_service.h"

#include <QPrinter>

namespace platform::forms {

PrinterChoice PrinterChoice::ToPrinter(std::unique_ptr<QPrinter> printer)
{
    PrinterChoice choice;
    if (printer)
        choice.m_printerName = printer->printerName();
    choice.m_printer = std::move(printer);
    return choice;
}

PrinterChoice PrinterChoice::ToPdfFile(const QString& path)
{
    PrinterChoice choice;
    choice.m_isPdf = true;
    choice.m_pdfPath = path;
    return choice;
}

PrinterChoice::PrinterChoice(PrinterChoice&&) noexcept = default;
PrinterChoice& PrinterChoice::operator=(PrinterChoice&&) noexcept = default;
PrinterChoice::~PrinterChoice() = default;

std::unique_ptr<QPrinter> PrinterChoice::TakePrinter() { return std::move(m_printer); }

}  // namespace platform::forms
