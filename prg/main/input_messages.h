// The texts of the boxes that the input panel shows while a case is checked, committed or loaded.
#pragma once

#include <QString>

namespace quorvel::input_messages {

inline const QString kWarningTitle = QStringLiteral("警告");
inline const QString kCautionTitle = QStringLiteral("注意");

// A box that must hold a value is empty (or zero).
inline QString NotEntered(const QString& caption)
{
    return caption + QStringLiteral("が入力されていません") + QStringLiteral("\r\n\r\n") + caption +
           QStringLiteral("は必ず入力してください");
}

// A box holds a value that cannot be right.
inline QString Invalid(const QString& caption) { return caption + QStringLiteral("の値が不正です"); }

// A case number past the next free row would leave a gap of empty cases in the grid.
inline QString CaseNumberTooLarge(const QString& caption, int largest)
{
    return Invalid(caption) + QStringLiteral("\r\n\r\n") + caption + QStringLiteral("は1から") +
           QString::number(largest) + QStringLiteral("までの値を入力してください");
}

// Too few anchor bolts for the pattern to carry anything.
inline QString TooFewBolts(const QString& caption, int fewest)
{
    return Invalid(caption) + QStringLiteral("\r\n\r\n") + caption + QStringLiteral("は") + QString::number(fewest) +
           QStringLiteral("本以上を入力してください");
}

// The page-1/2 execute button pressed while the panel is in add mode.
inline QString PagesOneTwoNeedModifyMode()
{
    return QStringLiteral("「ベースプレート・アンカーボルトの設計」での入力は、「追加」モードではできません") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("「修正」モードで行ってください");
}

// An empty grid row clicked while page 1 or 2 is in use.
inline QString NoAddModeOnPagesOneTwo()
{
    return QStringLiteral("「ベースプレート・アンカーボルトの設計」で、「追加」モードでの入力はできません") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("入力は「修正」モードで行ってください");
}

}  // namespace quorvel::input_messages
