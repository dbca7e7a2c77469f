#include "platform/forms/fake_printer_dialogs.h"

#include <QPrinter>

namespace platform::forms {

void FakePrinterDialogs::PlanCancel() { m_plans.emplace_back(std::nullopt); }
void FakePrinterDialogs::PlanPdfFile(const QString& path) { m_plans.emplace_back(PrinterChoice::ToPdfFile(path)); }
void FakePrinterDialogs::PlanPrinter(std::unique_ptr<QPrinter> printer)
{
    m_plans.emplace_back(PrinterChoice::ToPrinter(std::move(printer)));
}

std::optional<PrinterChoice> FakePrinterDialogs::ShowPrinter(const PrinterDialogRequest& request)
{
    m_calls.push_back(request);
    if (m_plans.empty()) {
        Unplanned.Report(QStringLiteral("unplanned printer dialog"));
        return std::nullopt;
    }
    std::optional<PrinterChoice> answer = std::move(m_plans.front());
    m_plans.pop_front();
    return answer;
}

}  // namespace platform::forms
