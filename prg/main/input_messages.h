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

// A box holds text where a number belongs.
inline QString NotANumber(const QString& caption) { return caption + QStringLiteral("が数値ではありません"); }

// A number too large for its field of the case table.
inline QString OutOfRange(const QString& caption) { return caption + QStringLiteral("の値が扱える範囲を超えています"); }

// A count or a case number with a fraction.
inline QString NotWhole(const QString& caption)
{
    return Invalid(caption) + QStringLiteral("\r\n\r\n") + caption + QStringLiteral("は整数で入力してください");
}

// A remark longer than its field.
inline QString TooLong(const QString& caption, int size)
{
    return caption + QStringLiteral("が長すぎます") + QStringLiteral("\r\n\r\n") + caption + QStringLiteral("は") +
           QString::number(size) + QStringLiteral("文字以内で入力してください");
}

// Two boxes whose values together give a base that cannot be built; `fault` says what is wrong with it.
inline QString CannotBeBuilt(const QString& caption, const QString& otherCaption, const QString& fault)
{
    return caption + QStringLiteral(" と ") + otherCaption + QStringLiteral(": ") + fault;
}
inline const QString kBoltPastPlateEdge = QStringLiteral("アンカーボルトの孔がベースプレートの縁にかかっています");
inline const QString kBoltWithinColumn = QStringLiteral("アンカーボルトの孔が柱にかかっています");
inline const QString kPlateNotLarger = QStringLiteral("ベースプレートが柱より大きくありません");
inline const QString kWallTooThick = QStringLiteral("板厚が柱の断面に対して厚すぎます");
inline const QString kCornerTooLarge = QStringLiteral("角の半径が柱の断面に対して大きすぎます");
inline const QString kWeldWithoutLength = QStringLiteral("すみ肉溶接の有効長さ（h - 2S）がありません");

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
