// The texts of the boxes that the project-file routines show.
#pragma once

#include <QString>

namespace quorvel::project_file_messages {

inline const QString kWarningTitle = QStringLiteral("警告");
inline const QString kConfirmTitle = QStringLiteral("確認");

// The save-or-discard prompt ("確認", Yes/No/Cancel, information icon).
inline QString SaveOrDiscard(bool closingProgram)
{
    const QString lead =
        closingProgram ? QStringLiteral("プログラムを終了する前に") : QStringLiteral("新規データを作成する前に");
    return QStringLiteral("現在のデータは更新されています。\r\n") + lead +
           QStringLiteral("現在のデータを記録しますか。");
}

// The open dialog chose the open project or a working copy ("警告").
inline QString OpenRefused()
{
    return QStringLiteral("読み込もうとするファイルは現在開かれているか、もしくは\r\n"
                          "実行用データではないので、指定することはできません。\r\n"
                          "処理を中断します。");
}

// The save-as dialog chose a working-copy name ("警告").
inline QString SaveAsRefused()
{
    return QStringLiteral("保存しようとしているファイル名は使用できません。\r\n処理を中断します。");
}

// The save-as name became an existing file's once ".mdb" was added to it (Yes/No with No the default,
// exclamation, the dialog's title): Yes replaces that file.
inline QString AskReplaceFile(const QString& fileName)
{
    return fileName + QStringLiteral(" は既に存在します。\r\n上書きしますか？");
}

// After a successful save (information icon, the program's title); three ideographic spaces follow.
inline QString Saved() { return QStringLiteral("上書き保存をしました　　　"); }

// The project file could not be written; it is left as it was ("警告").
inline QString SaveFailed() { return QStringLiteral("データファイルを保存できませんでした。\r\n処理を中断します。"); }

// Save or save as with no project open ("警告").
inline QString NothingToSave() { return QStringLiteral("保存するデータが開かれていません。\r\n処理を中断します。"); }

// The chosen project file could not be copied or is not a project database ("警告").
inline QString LoadFailed() { return QStringLiteral("データファイルを読み込めませんでした。\r\n処理を中断します。"); }

// The folder a new project would be made in does not exist (exclamation, the program's title).
inline QString ProjectFolderMissing(const QString& folder) { return folder + QStringLiteral("が見つからない。"); }

}  // namespace quorvel::project_file_messages
