// The report.txt lines (page, x, y, size, text) that no sound report prints.
#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace quorvel::test {

// Lines whose text is no number ("nan", "inf"), shows a negative value with an OK verdict, or lies below
// the frame (other than the page footer).
inline QStringList UnsoundLines(const QStringList& dumped)
{
    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression negative(QStringLiteral("(^|[=＝ (])-\\d"));
    static const QRegularExpression footer(QStringLiteral("^- \\d+ -$"));
    QStringList unsound;
    for (const QString& line : dumped) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 5)
            continue;
        const QString text = f.mid(4).join(QLatin1Char('\t'));
        const bool belowFrame = f[2].toFloat() > 275.0f && !footer.match(text).hasMatch();
        if (notANumber.match(text).hasMatch() ||
            (text.contains(QStringLiteral("ＯＫ")) && negative.match(text).hasMatch()) || belowFrame)
            unsound << line;
    }
    return unsound;
}

}  // namespace quorvel::test
