// The printer dialog for tests: each dialog shown takes the next planned answer and is recorded.
#pragma once

#include "platform/forms/printer_dialogs_service.h"
#include "platform/forms/unplanned_calls.h"

#include <deque>
#include <vector>

namespace platform::forms {

class FakePrinterDialogs : public PrinterDialogs {
public:
    void PlanCancel();
    // No printer is set up and the user names this PDF file.
    void PlanPdfFile(const QString& path);
    // The user picks this printer (for instance one that writes a PDF file, as a test's stand-in).
    void PlanPrinter(std::unique_ptr<QPrinter> printer);

    std::optional<PrinterChoice> ShowPrinter(const PrinterDialogRequest& request) override;

    const std::vector<PrinterDialogRequest>& Calls() const { return m_calls; }
    bool AllPlansUsed() const { return m_plans.empty(); }
    // Dialogs shown without a planned answer; they were answered as cancelled.
    UnplannedCalls Unplanned;

private:
    std::deque<std::optional<PrinterChoice>> m_plans;
    std::vector<PrinterDialogRequest> m_calls;
};

}  // namespace platform::forms
