// The open and save-as dialogs of the project-file routines.
#include "platform/forms/file_dialogs_service.h"
#include "prg/startup/folders.h"
#include "prg/startup/project_files.h"

namespace quorvel {

namespace forms = platform::forms;

namespace {

const QString kDataFileFilter = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.mdb)|*.mdb|");

}  // namespace

std::optional<forms::ChosenFile> 実行データ管理::AskFileToOpen()
{
    forms::FileDialogRequest request;
    request.DialogTitle = QStringLiteral("データファイルを開く");
    request.Filter = kDataFileFilter;
    // Before any project the dialog shows the data folder, where projects are made, not the program folder.
    request.InitDir = m_state.DataFolder.isEmpty() ? DatFolderOf(m_state.AppPath) : m_state.DataFolder;
    request.Flags = forms::cdlOFNFileMustExist;
    return m_services.Dialogs.ShowOpen(request);
}

std::optional<forms::ChosenFile> 実行データ管理::AskFileToSaveAs(const QString& folder, const QString& fileName)
{
    forms::FileDialogRequest request;
    request.DialogTitle = QStringLiteral("名前を付けて保存");
    request.Filter = kDataFileFilter;
    request.InitDir = folder;
    request.FileName = fileName;
    request.Flags = forms::cdlOFNOverwritePrompt | forms::cdlOFNHideReadOnly | forms::cdlOFNFileMustExist;
    return m_services.Dialogs.ShowSave(request);
}

}  // namespace quorvel
