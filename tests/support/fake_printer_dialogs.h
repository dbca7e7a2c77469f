// The printer dialog for tests: every dialog must have been planned with its answer; each shown dialog is
// kept with its request, and a dialog nobody planned fails the test (and is cancelled).
#pragma once

#include "platform/forms/printer_dialogs_service.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPrinter>

#include <deque>
#include <optional>

namespace testsupport {

class FakePrinterDialogs : public platform::forms::PrinterDialogs {
public:
    FakePrinterDialogs& PlanCancel()
    {
        m_plans.emplace_back(std::nullopt);
        return *this;
    }
    // No printer is set up and the user names this PDF file.
    FakePrinterDialogs& PlanPdfFile(const QString& path)
    {
        m_plans.emplace_back(platform::forms::PrinterChoice::ToPdfFile(path));
        return *this;
    }
    // The user picks this printer (a test's stand-in may be a printer that writes a PDF file), these pages, and the
    // print system's queue with the options its dialog set.
    FakePrinterDialogs& PlanPrinter(std::unique_ptr<QPrinter> printer, platform::forms::PrintPages pages = {},
                                    platform::forms::PrinterQueue queue = {})
    {
        m_plans.emplace_back(platform::forms::PrinterChoice::ToPrinter(std::move(printer), pages, std::move(queue)));
        return *this;
    }

    std::optional<platform::forms::PrinterChoice>
    ShowPrinter(const platform::forms::PrinterDialogRequest& request) override
    {
        Shown.append(request);
        if (m_plans.empty()) {
            ADD_FAILURE() << "unplanned printer dialog";
            return std::nullopt;
        }
        std::optional<platform::forms::PrinterChoice> answer = std::move(m_plans.front());
        m_plans.pop_front();
        return answer;
    }

    // Planned answers that no dialog took.
    int Unused() const { return static_cast<int>(m_plans.size()); }

    QList<platform::forms::PrinterDialogRequest> Shown;

private:
    std::deque<std::optional<platform::forms::PrinterChoice>> m_plans;
};

}  // namespace testsupport
