#include "prg/calc/anchor_bolt_chapter.h"

#include "platform/text/format.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/report_lines.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

using platform::text::Format;

}  // namespace

void PrintAnchorBoltBlockHeading(ReportWriter& w, HeadingCounters& headings, std::int16_t columnType)
{
    const bool round = IsRoundColumn(columnType);
    w.EnsureSpaceOnPage(0, round ? 4 : 3);
    w.NewLineSpaced();
    ++headings.SectionNo;
    w.LineText = HeadingNumber(headings.SectionNo, QStringLiteral("#0")) +
                 (round ? QStringLiteral(") 準備計算") : QStringLiteral(") アンカーボルトの検討"));
    w.CurX = w.LeftMargin + w.ReportTab3;
    w.PrintAt(w.LineText);
}

void PrintEccentricityLine(ReportWriter& w, const LoadSymbols& symbols, const QString& dirSuffix,
                           const QString& dirPrimeSuffix, float M, float N, float e)
{
    w.EnsureSpaceOnPage(0, 1);
    LineAt(w, CheckTabs(w).T4,
           QStringLiteral("e = ") + symbols.Taken(symbols.M, dirPrimeSuffix) + QStringLiteral(" * 1000 / ") +
               symbols.N + dirSuffix + QStringLiteral(" = ") + AsEntered(M) + QStringLiteral(" * 1000 / ") +
               AsEnteredSum(N) + QStringLiteral(" = ") + Format(e, QStringLiteral("#,###,##0")) +
               QStringLiteral(" (mm)"));
}

void PrintAnchorBoltTension(ReportWriter& w, const AnchorBoltResult& r)
{
    const CheckTabs tab(w);
    const AnchorBoltInputs& in = r.In;
    const QString& pm = r.PrimeMark;
    const QString Bd = AsEntered(in.Bd);
    // du' of the diagonal column is negative where its bolt stands beyond the strip's end.
    const QString du = AfterOperator(AsEntered(in.du), in.du);
    const QString limitPattern = QStringLiteral("###,##0.#");

    const LoadSymbols symbols = LoadSymbolsOf(in.LoadSet);
    const bool doubled = in.LoadSet == DoubledLoadSet;
    PrintEccentricityLine(w, symbols, in.DirSuffix, r.DirPrimeSuffix, r.M, r.N, r.e);
    // "B/6+du/3 = 600/6 + 150/3 = 150." of both lines that compare e with the limit of no bolt tension.
    const QString noTensionLimit = QStringLiteral("B") + pm + QStringLiteral("/6+du") + pm + QStringLiteral("/3 = ") +
                                   Bd + QStringLiteral("/6 + ") + du + QStringLiteral("/3 = ") +
                                   Format(r.NoTensionLimit, limitPattern);
    switch (r.Branch) {
    case EccentricityBranch::WithinKern:
        LineAt(w, tab.T4,
               QStringLiteral("e ≦ B") + pm + QStringLiteral("/6 = ") + Bd + QStringLiteral("/6 =") +
                   Format(r.KernLimit, limitPattern) + QStringLiteral("  （アンカーボルトに引っ張り力が生じない）"));
        return;
    case EccentricityBranch::NoBoltTension:
        LineAt(w, tab.T4,
               QStringLiteral("e ≦ ") + noTensionLimit + QStringLiteral("  （アンカーボルトに引っ張り力が生じない）"));
        return;
    case EccentricityBranch::BoltTension:
        LineAt(w, tab.T4, noTensionLimit + QStringLiteral(" ＜ e  （アンカーボルトに引っ張り力が生じる）"));
        break;
    }

    // Neutral axis.
    w.EnsureSpaceOnPage(1, 2);
    w.NewLineSpaced();
    w.NewLineSpaced();
    w.CurX = tab.T4;
    PrintWithSuperscripts(w, {{QStringLiteral("Xn"), QStringLiteral("3")},
                              {QStringLiteral(" + 3(e - D/2)Xn"), QStringLiteral("2")},
                              {QStringLiteral(" - 6･n･at(e + D/2 - du)(D - du - Xn)/b = 0 を解いて"), QString()}});
    LineAt(w, tab.T4, QStringLiteral("Xn"));
    BesideAt(w, tab.T4T2, QStringLiteral("= ") + FormatComputed(r.Xn, QStringLiteral("#,###,##0 (mm)")));

    // Total bolt tension.
    const QString Xn = FormatComputed(r.Xn, QStringLiteral("#,###,##0"));
    w.EnsureSpaceOnPage(1, 5);
    w.NewLineSpaced();
    LineAt(w, tab.T4, QStringLiteral("アンカーボルトの引っ張り力は"));
    LineAt(w, tab.T4, QStringLiteral("Z =ΣT "));
    BesideAt(w, tab.T4T2,
             QStringLiteral("= ") + symbols.N + in.DirSuffix + QStringLiteral("(e - D/2 + Xn/3)/(D - du - Xn/3)"));
    LineAt(w, tab.T4T2,
           QStringLiteral("= ") + Format(r.N, QStringLiteral("###,##0.0")) + QStringLiteral("×(") +
               Format(r.e, QStringLiteral("###,##0")) + QStringLiteral("-") + Bd + QStringLiteral("/2 ＋") + Xn +
               QStringLiteral("/3) / (") + Bd + QStringLiteral("-") + du + QStringLiteral("-") + Xn +
               QStringLiteral("/3)"));
    LineAt(w, tab.T4T2, QStringLiteral("= ") + FormatComputed(r.Z, QStringLiteral("#,###,##0.0 (kN)")));

    // One bolt.
    w.EnsureSpaceOnPage(0, in.nt < 2 ? 2 : 3);
    LineAt(w, tab.T4, QStringLiteral("T"));
    BesideAt(w, tab.T4T2, QStringLiteral("= Z/n"));
    if (in.nt > 1)
        LineAt(w, tab.T4T2,
               QStringLiteral("= ") + AsEnteredComputed(r.Z) + QStringLiteral(" / ") +
                   AsEntered(static_cast<float>(in.nt)));
    LineAt(w, tab.T4T2,
           QStringLiteral("= ") + FormatComputed(r.T, QStringLiteral("#,###,##0.0")) +
               QStringLiteral(" (kN)(ボルト1本の引張力)"));

    // Bolt stress.
    const QString σt = FormatComputed(r.σt, QStringLiteral("#,###,##0"));
    w.EnsureSpaceOnPage(0, 5);
    LineAt(w, tab.T4, QStringLiteral("アンカーボルト軸部の応力は"));
    LineAt(w, tab.T4, QStringLiteral("σt"));
    // The doubled stresses take the effective area 0.8·Ab to the whole mm²: the formula names it, and the
    // line substitutes the case's Ab and shows the area taken ("(0.8×452 ≒ 362)"), so that σt re-works.
    BesideAt(w, tab.T4T2, doubled ? QStringLiteral("= T/(0.8･Ab)") : QStringLiteral("= T/A"));
    const QString area = doubled
                             ? QStringLiteral("(0.8×") + Format(in.Ab, QStringLiteral("###,##0")) +
                                   QStringLiteral(" ≒ ") + Format(r.Ab, QStringLiteral("###,##0")) + QStringLiteral(")")
                             : Format(r.Ab, QStringLiteral("###,##0"));
    LineAt(w, tab.T4T2,
           QStringLiteral("= ") + FormatComputed(r.T, QStringLiteral("###,##0.0")) + QStringLiteral(" * 1000 / ") +
               area);
    LineAt(w, tab.T4T2, QStringLiteral("= ") + σt + QStringLiteral(" (N/mm²)"));
    LineAt(w, tab.T4, QStringLiteral("σt/ft"));
    const QString comparison = QStringLiteral("= ") + σt + QStringLiteral(" / ") +
                               Format(r.ft, QStringLiteral("#,###,##0")) + QStringLiteral(" = ") +
                               FormatComputed(r.Ratio, QStringLiteral("###,##0.00"));
    if (!r.Ratio)
        VerdictBesideAt(w, tab.T4T2, comparison, QString(), false);
    else
        VerdictBesideAt(w, tab.T4T2, comparison, r.Passed ? QStringLiteral("＜ 1") : QStringLiteral("≧ 1"), r.Passed);
}

}  // namespace quorvel
