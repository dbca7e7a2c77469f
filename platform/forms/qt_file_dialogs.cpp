#include "platform/forms/qt_file_dialogs.h"

#include "platform/forms/file_filter.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace platform::forms {

QtFileDialogs::QtFileDialogs(std::function<QWidget*()> parent) : m_parent(std::move(parent)) {}

std::optional<ChosenFile> QtFileDialogs::ShowOpen(const FileDialogRequest& request) { return Show(request, false); }
std::optional<ChosenFile> QtFileDialogs::ShowSave(const FileDialogRequest& request) { return Show(request, true); }

std::optional<ChosenFile> QtFileDialogs::Show(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(m_parent ? m_parent() : nullptr);
    ConfigureFileDialog(dialog, request, save);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return std::nullopt;
    return ChosenFile::FromPath(chosen.front());
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save)
{
    // The toolkit's own dialog behaves the same on every desktop, which the flags below rely on.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(!request.DialogTitle.isEmpty() ? request.DialogTitle
                          : save                         ? QStringLiteral("名前を付けて保存")
                                                         : QStringLiteral("ファイルを開く"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // "Must exist" holds for opening only: a save-as dialog takes new names whatever the flags say.
    dialog.setFileMode(!save && (request.Flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                                      : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && (request.Flags & cdlOFNOverwritePrompt)));
    if (!request.Filter.isEmpty())
        dialog.setNameFilters(NameFiltersFromFilter(request.Filter));
    if (!request.InitDir.isEmpty())
        dialog.setDirectory(request.InitDir);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    dialog.setDefaultSuffix(request.DefaultExt);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("ファイルの場所:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("保存") : QStringLiteral("開く"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    // The list's size, type and date columns are as wide as their texts (Japanese type names and dates
    // are wider than the toolkit's defaults); the name takes the rest.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView& header = *list->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

}  // namespace platform::forms
