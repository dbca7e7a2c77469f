// The texts of the boxes and labels that the main window shows.
#pragma once

#include <QString>

namespace quorvel::main_messages {

inline const QString kWarningTitle = QStringLiteral("警告");
inline const QString kConfirmTitle = QStringLiteral("確認");
inline const QString kCautionTitle = QStringLiteral("注意");

inline const QString kProgramTitle = QStringLiteral("Quorvel");
inline const QString kVersionNumber = QStringLiteral("3.13");
inline const QString kRevisionNumber = QStringLiteral("080317");
inline const QString kCaption = kProgramTitle + QStringLiteral(" Ver.") + kVersionNumber;
inline const QString kRevision = QStringLiteral("rev. ") + kRevisionNumber;
inline const QString kExitPanel = QStringLiteral("終了");

// The maker's three status-bar panels.
inline const QString kMakerNotice = QStringLiteral("Copyright (C) Vemlo Structural Software");
inline const QString kMakerWeb = QStringLiteral("https://www.vemlo.example/");
inline const QString kMakerMail = QStringLiteral("support@vemlo.example");
// The maker's support page, which the help menu's support item opens.
inline const QString kSupportPage = QStringLiteral("https://www.vemlo.example/support/");

inline QString NoCasesToOutput()
{
    return QStringLiteral("処理対象となるデータが有りません。　　\r\n「簡易出力」を中止します。");
}

inline QString AskCreateNewData(const QString& dataFolder)
{
    return QStringLiteral("新規データファイルを　　　\r\n\r\n  ") + dataFolder +
           QStringLiteral("　　　\r\n\r\nに作成します。いいですか　　　");
}

inline QString NewDataCreated()
{
    return QStringLiteral("新規データを作成しました。\r\n"
                          "工事名、ファイル名は初期状態のままなので、それぞれ入力をしてください。    ");
}

inline QString NewDataFailed()
{
    return QStringLiteral("新規データファイルが作成できませんでした。　　　\r\n新規データの作成を中止します。　　\r\n");
}

inline QString AskExitFromStatusBar()
{
    return QStringLiteral("<OK>をクリックするとプログラムを終了します。\r\n\r\n"
                          "終了しない場合は<ｷｬﾝｾﾙ>をクリックしてください。");
}

inline QString CancelMessageNotUsed()
{
    return QStringLiteral("Quorvelプログラムでは、この<キャンセル時のメッセージ>機能は使用されていません");
}

inline QString CollapseOutputState(int n)
{
    return n == 1 ? QStringLiteral("崩壊メカニズム時の結果を出力する")
                  : QStringLiteral("崩壊メカニズム時の結果を出力しない");
}

// A command that works on the project's working copy was chosen with no project open.
inline QString NoProjectOpen()
{
    return QStringLiteral("データファイルが開かれていません。\r\n\r\n"
                          "「新規データの作成」または「開く」でデータファイルを開いてから実行してください。");
}

// Cases were typed with no project open, and the command would drop them from the grid.
inline QString AskDiscardUnfiledCases(const QString& command)
{
    return QStringLiteral("データファイルが開かれていないため、入力したデータは記録できません。\r\n\r\n"
                          "入力したデータを破棄して「") +
           command + QStringLiteral("」を実行しますか。");
}

// The case grid could not be written to the working copy; the table keeps what it held before.
inline QString CaseTableNotWritten(const QString& reason)
{
    return QStringLiteral("入力データをデータファイルに書き込めませんでした。\r\n\r\n") + reason;
}

// Any other failure of a command; the program keeps running.
inline QString CommandFailed(const QString& reason)
{
    return QStringLiteral("処理中にエラーが発生しました。\r\n\r\n") + reason;
}

}  // namespace quorvel::main_messages
