#include "platform/forms/printer_dialogs_service.h"

#include <QPrinter>

namespace platform::forms {

bool PrintPages::Includes(std::optional<int> number) const
{
    if (!number)
        return FromPage == 0 && Set == PageSet::All;
    if (FromPage != 0 && (*number < FromPage || *number > ToPage))
        return false;
    switch (Set) {
    case PageSet::Odd: return *number % 2 != 0;
    case PageSet::Even: return *number % 2 == 0;
    case PageSet::All: break;
    }
    return true;
}

PrinterChoice PrinterChoice::ToPrinter(std::unique_ptr<QPrinter> printer, PrintPages pages, PrinterQueue queue)
{
    PrinterChoice choice;
    choice.m_pages = pages;
    choice.m_queue = std::move(queue);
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
