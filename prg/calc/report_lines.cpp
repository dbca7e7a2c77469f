#include "prg/calc/report_lines.h"

#include <algorithm>

#include "platform/text/number_text.h"

namespace quorvel {

QString AsEntered(float value)
{
    return platform::text::plainText(value);
}

void PrintWithSquares(ReportWriter& w, const QString& text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar mark = text.at(i);
        if (mark != SquareMark && mark != CubeMark)
            continue;
        const QString part = text.mid(start, i - start);
        w.PrintAt(part);
        w.PrintSuperscriptAfter(part, mark == SquareMark ? QStringLiteral("2") : QStringLiteral("3"));
        start = i + 1;
    }
    if (start < text.size())
        w.PrintAt(text.mid(start));
}

void PrintBeside(ReportWriter& w, float x, const QString& text)
{
    w.CurX = x;
    PrintWithSquares(w, text);
}

void PrintSpacedLine(ReportWriter& w, float x, const QString& text)
{
    w.NewLineSpaced();
    PrintBeside(w, x, text);
}

float BesideLabel(ReportWriter& w, float labelX, const QString& label, float x)
{
    return std::max(x, labelX + w.objOutput->TextWidth(label + QStringLiteral(" ")));
}

}  // namespace quorvel
