#include "prg/calc/circular_bolt_chapter.h"

#include "platform/text/format.h"
#include "prg/calc/anchor_bolt_chapter.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/report_lines.h"
#include "prg/calc/verdict_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

const QString kPowerFormat = QStringLiteral("0.###E+00");

// PrintPowerOfTen, or the lead and "計算できません" for a value that could not be computed.
void PrintPower(ReportWriter& w, const QString& lead, Computed value, std::int16_t newLine)
{
    if (value)
        w.PrintPowerOfTen(lead, *value, kPowerFormat, newLine);
    else
        w.PrintRun(lead + NotComputableText, QString(), newLine);
}

void RunAt(ReportWriter& w, float x, const QString& text, const QString& sup, std::int16_t newLine)
{
    w.CurX = x;
    w.PrintRun(text, sup, newLine);
}

// T at the neutral axis with Snc, Inc and the angle; only when the scan found the axis.
void PrintBoltTensionAtTheNeutralAxis(ReportWriter& w, const CircularBoltResult& r)
{
    const CheckTabs tab(w);
    const QString Xn = FormatComputed(r.XnCircular, QStringLiteral("#,###,##0"));
    const QString sq = QStringLiteral("2");
    RunAt(w, tab.T5, QStringLiteral("T = N{ Snc( e + Xn - r ) - Inc } / { Inc + ( d - Xn )･Snc}"), QString(), 1);
    w.CurX = tab.T5;
    PrintPower(w, QStringLiteral("  = ") + AsEnteredSum(r.N) + QStringLiteral("×("), r.Snc, 0);
    PrintPower(w,
               QStringLiteral(" ×( ") + Format(r.e, QStringLiteral("#,###0")) + QStringLiteral(" + ") + Xn +
                   QStringLiteral(" - ") + AsEntered(r.r) + QStringLiteral(") - "),
               r.Inc, 0);
    w.PrintRun(QStringLiteral(" )"), QString(), 1);
    w.CurX = tab.T5;
    PrintPower(w, QStringLiteral("    / ( "), r.Inc, 0);
    PrintPower(w, QStringLiteral(" + ( ") + AsEntered(r.Axis.d) + QStringLiteral(" - ") + Xn + QStringLiteral(") × "),
               r.Snc, 0);
    w.PrintRun(QStringLiteral(" )"), QString(), 1);
    RunAt(w, tab.T5, QStringLiteral("  = ") + FormatComputed(r.TCircular, QStringLiteral("###,##0.### (kN)")),
          QString(), 1);

    w.EnsureSpaceOnPage(1, 5);
    w.NewLineSpaced();
    RunAt(w, tab.T4, QStringLiteral("ただし、"), QString(), 1);
    RunAt(w, tab.T5, QStringLiteral("Snc = r"), QStringLiteral("3"), 0);
    w.PrintRun(QStringLiteral("{ Sinθ( 2 + Cos"), sq, 0);
    PrintPower(w, QStringLiteral("θ) / 3 - θCosθ} = "), r.Snc, 0);
    const QString angle = QStringLiteral("0.#####");
    LineAt(w, tab.T5,
           QStringLiteral("      ここで、θ= ") + Format(r.Axis.ThetaN, angle) + QStringLiteral("   Sinθ= ") +
               Format(r.Axis.SinThetaN, angle) + QStringLiteral("   Cosθ= ") + Format(r.Axis.CosThetaN, angle));
}

// ABLn and aPy against T.
void PrintBoltYieldStrength(ReportWriter& w, const CircularBoltResult& r)
{
    const CheckTabs tab(w);
    w.EnsureSpaceOnPage(1, 6);
    w.NewLineSpaced();
    LineAt(w, tab.T4,
           QStringLiteral("引張側アンカーボルト本数 ABLn = ") + AsEntered(r.In.ABLn) + QStringLiteral(" (本)"));
    LineAt(w, tab.T4, QStringLiteral("従って、引張側アンカーボルトの耐力 aPy は"));
    LineAt(w, tab.T5, QStringLiteral("aPy"));
    BesideAt(w, tab.T5T2, QStringLiteral("= ABLn･0.75･Ab･Fby"));
    LineAt(w, tab.T5T2,
           QStringLiteral("= ") + AsEntered(r.In.ABLn) + QStringLiteral(" × ") + QStringLiteral("0.75 × ") +
               AsEntered(r.A) + QStringLiteral(" × ") + AsEntered(r.In.F) + QStringLiteral(" / 1000"));
    const QString tension = FormatComputed(r.TCircular, QStringLiteral("###,##0.###"));
    const QString strength =
        QStringLiteral("= ") + Format(r.aPy, QStringLiteral("###,###,##0")) + QStringLiteral(" (kN)");
    if (!(r.aPy > 0.0f))
        VerdictLineAt(w, tab.T5T2, strength, NotAboveZeroRelation, false);
    else if (!r.TCircular)
        VerdictLineAt(w, tab.T5T2, strength + QStringLiteral("  T = ") + tension, QString(), false);
    else if (*r.TCircular < 0.0f)
        // A small eccentricity compresses the whole plate: the tension side's bolts are pushed, not pulled,
        // and the yield strength has no tension to carry.
        VerdictLineAt(w, tab.T5T2, strength, QStringLiteral(" ＞ 0 (kN)（T ＜ 0：引張力は生じない）"), true);
    else if (r.Passed)
        VerdictLineAt(w, tab.T5T2, strength, QStringLiteral(" ≧ ") + tension + QStringLiteral(" (kN)"), true);
    else
        VerdictLineAt(w, tab.T5T2, strength, QStringLiteral(" ＜ ") + tension + QStringLiteral(" (kN)"), false);
}

}  // namespace

void PrintCircularBoltTension(ReportWriter& w, HeadingCounters& headings, const CircularBoltResult& r)
{
    const CheckTabs tab(w);
    const QString RR = AsEntered(r.RR);
    const QString sq = QStringLiteral("2");

    PrintEccentricityLine(w, LoadSymbolsOf(DesignLoadSet), QString(), QString(), r.M, r.N, r.e);
    w.EnsureSpaceOnPage(1, 1);
    LineAt(w, tab.T4,
           QStringLiteral("d' = RR / 2 - dt = ") + RR + QStringLiteral(" / 2 - ") + AsEntered(r.In.dt) +
               QStringLiteral(" = ") + Format(r.dPrimePrint, QStringLiteral("###,##0 (mm)")));
    w.EnsureSpaceOnPage(1, 1);
    LineAt(w, tab.T4,
           QStringLiteral("d = RR - d' = ") + RR + QStringLiteral(" - ") + AsEntered(r.dPrimePrint) +
               QStringLiteral(" = ") + Format(r.dPrint, QStringLiteral("###,##0 (mm)")));

    // The neutral axis of the circular plate.
    w.EnsureSpaceOnPage(1, 3);
    w.NewLineSpaced();
    ++headings.SectionNo;
    w.NewLineSpaced();
    RunAt(w, tab.T3, HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") 中立軸位置 Xn"),
          QString(), 1);
    RunAt(w, tab.T4, QStringLiteral("Xn - r + e = In / Sn"), QString(), 1);
    w.EnsureSpaceOnPage(1, 3);
    RunAt(w, tab.T4, QStringLiteral("Sn = r"), QStringLiteral("3"), 0);
    w.PrintRun(QStringLiteral("{Sinθ( 2 + Cos"), sq, 0);
    w.PrintRun(QStringLiteral("θ ) / 3 - θCosθ } - n･Pgπr"), QStringLiteral("3"), 0);
    w.PrintRun(QStringLiteral("Cosθ"), QString(), 1);
    RunAt(w, tab.T4, QStringLiteral("In = r"), QStringLiteral("4"), 0);
    w.PrintRun(QStringLiteral("{ θ( 1/4 + Cos"), sq, 0);
    w.PrintRun(QStringLiteral("θ ) - SinθCosθ( 13/12 + Cos"), sq, 0);
    w.PrintRun(QStringLiteral("θ/6 )}"), QString(), 1);
    RunAt(w, tab.T4, QStringLiteral("     + nπr"), QStringLiteral("4"), 0);
    w.PrintRun(QStringLiteral("Pg{( r'/r )"), sq, 0);
    w.PrintRun(QStringLiteral(" / 2 + Cos"), sq, 0);
    w.PrintRun(QStringLiteral("θ}"), QString(), 1);
    w.EnsureSpaceOnPage(1, 2);
    RunAt(w, tab.T4, QStringLiteral("これを解いて"), QString(), 1);
    if (r.Axis.Found) {
        RunAt(w, tab.T4, QStringLiteral("Xn = ") + FormatComputed(r.XnCircular, QStringLiteral("#,###,##0 (mm)")),
              QString(), 1);
    } else {
        w.LineText = NeutralAxisNotFoundText;
        w.AppendVerdict(QString(), false);
        RunAt(w, tab.T4, w.LineText, QString(), 1);
    }

    // The chapter of the section design opens with the bolt yield strength.
    w.EnsureSpaceOnPage(1, 7);
    w.NewLineSpaced();
    ++headings.ChapterNo;
    headings.SectionNo = 0;
    RunAt(w, tab.T1, HeadingNumber(headings.ChapterNo, QStringLiteral("#0")) + QStringLiteral(". 断面設計"), QString(),
          1);
    ++headings.SectionNo;
    RunAt(w, tab.T3,
          HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") アンカーボルトの降伏耐力"),
          QString(), 1);

    if (r.Axis.Found)
        PrintBoltTensionAtTheNeutralAxis(w, r);
    PrintBoltYieldStrength(w, r);
}

}  // namespace quorvel
