// The open and save-as dialogs of the project-file routines.
#include "platform/files/file_ops.h"
#include "platform/forms/file_dialogs_service.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/startup/folders.h"
#include "prg/startup/project_file_messages.h"
#include "prg/startup/project_file_name.h"
#include "prg/startup/project_files.h"

namespace quorvel {

namespace forms = platform::forms;

namespace {

const QString kDataFileFilter = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.mdb)|*.mdb|");
const QString kSaveAsTitle = QStringLiteral("名前を付けて保存");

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

// A name given without ".mdb" gets it: a file without it is hidden by the open dialog's filter and is not
// found again at the next start. The dialog asks before replacing the file of the name it was given; a file
// that only the added ending names is asked about here, with No as the default as the dialog has it, and No
// shows the dialog again.
std::optional<forms::ChosenFile> 実行データ管理::AskFileToSaveAs(const QString& folder, const QString& fileName)
{
    forms::FileDialogRequest request;
    request.DialogTitle = kSaveAsTitle;
    request.Filter = kDataFileFilter;
    request.InitDir = folder;
    request.FileName = fileName;
    request.DefaultExt = kProjectFileEnding.mid(1);
    request.Flags = forms::cdlOFNOverwritePrompt | forms::cdlOFNHideReadOnly | forms::cdlOFNFileMustExist;
    for (;;) {
        const std::optional<forms::ChosenFile> chosen = m_services.Dialogs.ShowSave(request);
        if (!chosen || HasProjectFileEnding(chosen->FileTitle))
            return chosen;
        const forms::ChosenFile named = forms::ChosenFile::FromPath(WithProjectFileEnding(chosen->FileName));
        if (!m_services.Files.FileExists(named.FileName) ||
            m_services.Boxes.MsgBox(project_file_messages::AskReplaceFile(named.FileTitle),
                                    forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2,
                                    kSaveAsTitle) == forms::vbYes)
            return named;
        request.InitDir = FolderOf(named);
        request.FileName = named.FileTitle;
    }
}

}  // namespace quorvel
