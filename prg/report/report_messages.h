// Texts of the report window's and output dialogs' own message boxes.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace quorvel::report_messages {

inline const QString kWarningTitle = QStringLiteral("警告");

// An error caught at a window: the action stops, the window stays usable.
inline QString ErrorText(const QString& detail)
{
    return QStringLiteral("処理中にエラーが発生しました。\r\n") + detail;
}

// A failure with the platform's error number: the number follows the text, set apart, so that it is not read as
// part of it ("75 ページの画像…" reads as page 75).
inline QString NumberedError(const QString& description, int number)
{
    return description + QStringLiteral("（エラー番号 %1）").arg(number);
}

// Said in the page area in place of a page whose image is missing or could not be written.
inline const QString kPageNotShown = QStringLiteral("このページは表示できません。");

// Memory ran out (the platform's error 7).
inline const QString kOutOfMemory = NumberedError(QStringLiteral("メモリが不足しています。"), 7);

inline QString NotWritten(const QString& fileName)
{
    return QStringLiteral("「") + fileName + QStringLiteral("」に書き込めませんでした。");
}

// Print jobs the print system refused for one reason: their titles, and the reason in its words.
struct RefusedPages {
    QStringList Titles;
    QString Reason;
};

// The first pages of each reason are named; a queue that refused a long run would otherwise give a box
// taller than the screen.
inline constexpr qsizetype kRefusedPagesNamed = 10;

inline QString PagesNotPrinted(const std::vector<RefusedPages>& refused)
{
    QString text = QStringLiteral("次のページを印刷できませんでした。");
    for (const RefusedPages& pages : refused) {
        text += QStringLiteral("\r\n") + pages.Titles.mid(0, kRefusedPagesNamed).join(QStringLiteral("\r\n"));
        if (pages.Titles.size() > kRefusedPagesNamed)
            text += QStringLiteral("\r\nほか %1 ページ").arg(pages.Titles.size() - kRefusedPagesNamed);
        text += QStringLiteral("\r\n理由：") + pages.Reason;
    }
    return text;
}

inline const QString kBadCalibration = QStringLiteral("調整値には 0 より大きい数値を入力してください。");
inline const QString kBadFirstPageNo =
    QStringLiteral("開始ページ番号には -32768 ～ 32767 の範囲の数値を入力してください。");

}  // namespace quorvel::report_messages
