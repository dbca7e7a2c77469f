// File dialogs for tests: each dialog shown takes the next planned answer, which must be planned for a
// dialog of that kind; every dialog is recorded with its settings.
#pragma once

#include "platform/forms/file_dialogs_service.h"
#include "platform/forms/unplanned_calls.h"

#include <deque>
#include <vector>

namespace platform::forms {

class FakeFileDialogs : public FileDialogs {
public:
    enum class Kind { Open, Save };
    struct Call {
        Kind kind;
        FileDialogRequest request;
    };

    // The answer to the next open (save-as) dialog: a chosen path, or nothing for the user's cancel.
    void PlanOpen(std::optional<QString> path);
    void PlanSave(std::optional<QString> path);

    std::optional<ChosenFile> ShowOpen(const FileDialogRequest& request) override;
    std::optional<ChosenFile> ShowSave(const FileDialogRequest& request) override;

    const std::vector<Call>& Calls() const { return m_calls; }
    bool AllPlansUsed() const { return m_plans.empty(); }
    // Dialogs shown without a planned answer of their kind; they were answered as cancelled.
    UnplannedCalls Unplanned;

private:
    struct Plan {
        Kind kind;
        std::optional<QString> path;
    };
    std::optional<ChosenFile> Answer(Kind kind, const FileDialogRequest& request);

    std::deque<Plan> m_plans;
    std::vector<Call> m_calls;
};

}  // namespace platform::forms
