// Texts of the report window's and output dialogs' own message boxes.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel::report_messages {

inline const QString kWarningTitle = QStringLiteral("警告");

// An error caught at a window: the action stops, the window stays usable.
inline QString ErrorText(const QString& detail)
{
    return QStringLiteral("処理中にエラーが発生しました。\r\n") + detail;
}

inline QString NotWritten(const QString& fileName)
{
    return QStringLiteral("「") + fileName + QStringLiteral("」に書き込めませんでした。");
}

// Print jobs the printer refused, by their titles.
inline QString PagesNotPrinted(const QStringList& titles)
{
    return QStringLiteral("次のページを印刷できませんでした。\r\n") + titles.join(QStringLiteral("\r\n"));
}

inline const QString kBadCalibration = QStringLiteral("調整値には 0 より大きい数値を入力してください。");
inline const QString kBadFirstPageNo =
    QStringLiteral("開始ページ番号には -32768 ～ 32767 の範囲の数値を入力してください。");

}  // namespace quorvel::report_messages
