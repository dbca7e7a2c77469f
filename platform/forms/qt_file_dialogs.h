// The open and save-as dialogs of the running program, shown with the file dialog of the toolkit.
#pragma once

#include "platform/forms/file_dialogs_service.h"

#include <functional>

class QFileDialog;
class QWidget;

namespace platform::forms {

class QtFileDialogs : public FileDialogs {
public:
    // parent gives the window the dialog belongs to at the moment it is shown (may give none).
    explicit QtFileDialogs(std::function<QWidget*()> parent = {});
    std::optional<ChosenFile> ShowOpen(const FileDialogRequest& request) override;
    std::optional<ChosenFile> ShowSave(const FileDialogRequest& request) override;

private:
    std::optional<ChosenFile> Show(const FileDialogRequest& request, bool save);

    std::function<QWidget*()> m_parent;
};

// Sets a dialog up as the request asks (title, filter, folder, name, flags); save = the save-as dialog.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save);

}  // namespace platform::forms
