// The boxes a save of the maintenance grid shows. Each names the grid row and the column's caption, as the
// user sees them; none names the database's inner parts.
#pragma once

#include "Dll_Utility/master_save_check.h"

#include <QString>

namespace dravelin::save_messages {

inline const QString kWarningTitle = QStringLiteral("警告");
inline const QString kConfirmTitle = QStringLiteral("確認");
inline const QString kStopped = QStringLiteral("登録処理を中止します。");

inline QString CellAt(int row, const QString& caption)
{
    return QStringLiteral("%1行目の「%2」").arg(row).arg(caption);
}

// A cell the save refuses before it writes anything.
inline QString Refused(CellFault fault, int row, const QString& caption, const QString& text)
{
    const QString wanted = fault == CellFault::NotPositiveWholeNumber ? QStringLiteral("には 1 以上の整数を")
                                                                      : QStringLiteral("には数値を");
    QString line = CellAt(row, caption) + wanted + QStringLiteral("入力してください。");
    if (fault != CellFault::Blank)
        line += QStringLiteral("（入力：%1）").arg(text);
    return line + QStringLiteral("\r\n") + kStopped;
}

// A value that the table's field cannot hold; reason says why.
inline QString NotStorable(int row, const QString& caption, const QString& text, const QString& reason)
{
    return CellAt(row, caption) + QStringLiteral("の「%1」は記録できません。\r\n").arg(text) + reason +
           QStringLiteral("\r\n") + kStopped;
}

// Rows from the blank No down hold something that the save would leave out (Yes/No, No the default).
inline QString AskLeaveRowsOut(int row, const QString& noCaption, int rows)
{
    return CellAt(row, noCaption) +
           QStringLiteral("が空欄のため、%1行目から下に入力されている %2 行は登録されません。\r\n").arg(row).arg(rows) +
           QStringLiteral("このまま登録しますか？");
}

// Two rows with one No in a table that allows each No once.
inline QString DuplicateNo(int row)
{
    return QString::number(row) +
           QStringLiteral("行目のデータの No は、既に他のデータで同じ No が使用されています｡ \r\n") + kStopped;
}

// Any other failure of the database while saving; row is the row being written (0: none).
inline QString WriteFailed(int number, const QString& description, int row)
{
    QString text = QStringLiteral("データを記録中にエラーが発生しました。\r\n") + kStopped + QStringLiteral("\r\n") +
                   QString::number(number) + QLatin1Char(' ') + description;
    if (row > 0)
        text += QStringLiteral("\r\n%1行目のデータを記録できませんでした。").arg(row);
    return text;
}

}  // namespace dravelin::save_messages
