// File dialogs for tests: every dialog must have been planned, in order, with its kind and answer; each
// shown dialog is kept with its settings, and a dialog nobody planned fails the test (and is cancelled).
#pragma once

#include "platform/forms/file_dialogs_service.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <optional>

namespace testsupport {

class FakeFileDialogs : public platform::forms::FileDialogs {
public:
    enum class Kind { Open, Save };
    struct ShownDialog {
        Kind kind;
        platform::forms::FileDialogRequest request;
    };

    // The answer to the next open (save-as) dialog: the path chosen, or nothing for the user's cancel.
    FakeFileDialogs& PlanOpen(std::optional<QString> path)
    {
        m_plans.append({Kind::Open, std::move(path)});
        return *this;
    }
    FakeFileDialogs& PlanSave(std::optional<QString> path)
    {
        m_plans.append({Kind::Save, std::move(path)});
        return *this;
    }

    std::optional<platform::forms::ChosenFile> ShowOpen(const platform::forms::FileDialogRequest& request) override
    {
        return Answer(Kind::Open, request);
    }
    std::optional<platform::forms::ChosenFile> ShowSave(const platform::forms::FileDialogRequest& request) override
    {
        return Answer(Kind::Save, request);
    }

    // Planned answers that no dialog took.
    int Unused() const { return static_cast<int>(m_plans.size()); }

    QList<ShownDialog> Shown;

private:
    struct Plan {
        Kind kind;
        std::optional<QString> path;
    };

    std::optional<platform::forms::ChosenFile> Answer(Kind kind, const platform::forms::FileDialogRequest& request)
    {
        Shown.append({kind, request});
        if (m_plans.isEmpty() || m_plans.front().kind != kind) {
            ADD_FAILURE() << "unplanned " << (kind == Kind::Open ? "open" : "save-as") << " dialog \""
                          << request.DialogTitle.toStdString() << '"';
            return std::nullopt;
        }
        const std::optional<QString> path = m_plans.takeFirst().path;
        if (!path)
            return std::nullopt;
        return platform::forms::ChosenFile::FromPath(*path);
    }

    QList<Plan> m_plans;
};

}  // namespace testsupport
