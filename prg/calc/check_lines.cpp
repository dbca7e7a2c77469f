#include "prg/calc/check_lines.h"

#include "platform/text/format.h"
#include "prg/calc/report_lines.h"

namespace quorvel {

CheckTabs::CheckTabs(const ReportWriter& w)
    : T1(w.LeftMargin + w.ReportTab1), T3(w.LeftMargin + w.ReportTab3), T4(w.LeftMargin + w.ReportTab4),
      T5(w.LeftMargin + w.ReportTab5), T6(w.LeftMargin + w.ReportTab6),
      T4T2(w.LeftMargin + w.ReportTab4 + w.ReportTab2), T5T2(w.LeftMargin + w.ReportTab5 + w.ReportTab2)
{}

void LineAt(ReportWriter& w, float x, const QString& text) { PrintSpacedLine(w, x, text); }

void BesideAt(ReportWriter& w, float x, const QString& text) { PrintBeside(w, x, text); }

void VerdictBesideAt(ReportWriter& w, float x, const QString& text, const QString& relation, bool passed)
{
    w.LineText = text;
    w.AppendVerdict(relation, passed);
    BesideAt(w, x, w.LineText);
}

void VerdictLineAt(ReportWriter& w, float x, const QString& text, const QString& relation, bool passed)
{
    w.NewLineSpaced();
    VerdictBesideAt(w, x, text, relation, passed);
}

void PrintWithSuperscripts(ReportWriter& w, std::initializer_list<TextWithSuperscript> pieces)
{
    for (const TextWithSuperscript& piece : pieces) {
        w.PrintAt(piece.Text);
        if (piece.Sup.isEmpty())
            w.CurX += w.LastPlacementShift() + w.objOutput->TextWidth(piece.Text);
        else
            w.PrintSuperscriptAfter(piece.Text, piece.Sup);
    }
}

QString HeadingNumber(std::int16_t n, const QString& pattern)
{
    return platform::text::Format(std::int32_t{n}, pattern);
}

void SectionHeadingLine(ReportWriter& w, HeadingCounters& headings, std::int16_t keep, const QString& title)
{
    w.EnsureSpaceOnPage(1, keep);
    w.NewLineSpaced();
    ++headings.SectionNo;
    LineAt(w, CheckTabs(w).T3, HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + title);
}

}  // namespace quorvel
