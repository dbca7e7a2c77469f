#include "prg/calc/report_lines.h"

#include "platform/text/number_text.h"

namespace quorvel {

QString AsEntered(float value)
{
    return platform::text::plainText(value);
}

void PrintWithSquares(ReportWriter& w, const QString& text)
{
    const QStringList parts = text.split(SquareMark);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        w.PrintAt(parts[i]);
        w.PrintSuperscriptAfter(parts[i], QStringLiteral("2"));
    }
    if (!parts.back().isEmpty())
        w.PrintAt(parts.back());
}

void PrintSpacedLine(ReportWriter& w, float x, const QString& text)
{
    w.NewLineSpaced();
    w.CurX = x;
    PrintWithSquares(w, text);
}

}  // namespace quorvel
