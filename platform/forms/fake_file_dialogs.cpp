#include "platform/forms/fake_file_dialogs.h"

namespace platform::forms {

void FakeFileDialogs::PlanOpen(std::optional<QString> path) { m_plans.push_back({Kind::Open, std::move(path)}); }
void FakeFileDialogs::PlanSave(std::optional<QString> path) { m_plans.push_back({Kind::Save, std::move(path)}); }

std::optional<ChosenFile> FakeFileDialogs::ShowOpen(const FileDialogRequest& request)
{
    return Answer(Kind::Open, request);
}

std::optional<ChosenFile> FakeFileDialogs::ShowSave(const FileDialogRequest& request)
{
    return Answer(Kind::Save, request);
}

std::optional<ChosenFile> FakeFileDialogs::Answer(Kind kind, const FileDialogRequest& request)
{
    m_calls.push_back({kind, request});
    if (m_plans.empty() || m_plans.front().kind != kind) {
        Unplanned.Report(QStringLiteral("unplanned %1 dialog \"%2\"")
                             .arg(kind == Kind::Open ? QStringLiteral("open") : QStringLiteral("save-as"),
                                  request.DialogTitle));
        return std::nullopt;
    }
    const std::optional<QString> path = m_plans.front().path;
    m_plans.pop_front();
    if (!path)
        return std::nullopt;
    return ChosenFile::FromPath(*path);
}

}  // namespace platform::forms
