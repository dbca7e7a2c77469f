#include "prg/calc/report_lines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/text/number_text.h"

namespace quorvel {

QString AsEntered(float value) { return platform::text::plainText(value); }

QString AsEnteredSum(float value)
{
    if (value == 0.0f || !std::isfinite(value))
        return AsEntered(value);
    const double scale = std::pow(10.0, 5 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    return AsEntered(static_cast<float>(std::round(static_cast<double>(value) * scale) / scale));
}

QString AfterOperator(const QString& number, float value)
{
    return value < 0.0f ? QStringLiteral("(") + number + QStringLiteral(")") : number;
}

void PrintWithSquares(ReportWriter& w, const QString& text)
{
    // The parts and their superscripts, measured first so that the whole text finds its place on the line
    // as one: a part moved alone would leave its superscript behind.
    struct Part {
        QString Text;
        QString Sup;
    };
    std::vector<Part> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar mark = text.at(i);
        if (mark != SquareMark && mark != CubeMark)
            continue;
        parts.push_back({text.mid(start, i - start), mark == SquareMark ? QStringLiteral("2") : QStringLiteral("3")});
        start = i + 1;
    }
    if (start < text.size())
        parts.push_back({text.mid(start), QString()});
    if (parts.empty())
        return;

    float width = 0.0f;
    for (const Part& part : parts)
        width += w.objOutput->TextWidth(part.Text) + (part.Sup.isEmpty() ? 0.0f : w.SuperscriptWidth(part.Sup));
    const float asked = w.CurX;
    w.CurX = w.PlaceOnLine(w.CurX, w.CurY, width);
    for (const Part& part : parts) {
        w.PrintAt(part.Text);
        if (!part.Sup.isEmpty())
            w.PrintSuperscriptAfter(part.Text, part.Sup);
    }
    // Without superscripts the cursor stays where it was, as PrintAt leaves it.
    if (parts.size() == 1 && parts.front().Sup.isEmpty())
        w.CurX = asked;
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
