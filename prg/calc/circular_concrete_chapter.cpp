#include "prg/calc/circular_concrete_chapter.h"

#include "platform/text/format.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/report_lines.h"
#include "prg/calc/verdict_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

// A moment of the section in power-of-ten form, in parentheses when negative.
QString MomentText(float value)
{
    const Computed v = Known(value);
    if (!v)
        return NotComputableText;
    const QString text = Format(*v, QStringLiteral("0.###E+00"));
    return *v < 0.0f ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

}  // namespace

void PrintCircularConcreteAndShear(ReportWriter& w, HeadingCounters& headings, const CircularConcreteResult& r)
{
    const CheckTabs tab(w);
    const CircularConcreteInputs& in = r.In;
    const QString Xn = FormatComputed(Known(in.XnCircular), QStringLiteral("#,###,##0"));
    const QString d = AsEntered(in.dCircular);

    SectionHeadingLine(w, headings, 6, QStringLiteral(") 基礎コンクリートの圧縮応力度σcの検討"));
    LineAt(w, tab.T4, QStringLiteral("σc"));
    BesideAt(w, tab.T4T2, QStringLiteral("= N･Xn･( e - r + d ) / (Inc + (d - Xn)･Snc)"));
    w.NewLineSpaced();
    w.CurX = tab.T4T2;
    PrintWithSuperscripts(
        w, {{QStringLiteral("= ") + AsEnteredSum(in.Nd) + QStringLiteral(" × 10"), QStringLiteral("3")},
            {QStringLiteral(" × ") + Xn + QStringLiteral(" × ( ") + Format(in.e, QStringLiteral("#,###0")) +
                 QStringLiteral(" - ") + AsEntered(in.r) + QStringLiteral(" + ") + d + QStringLiteral(" )"),
             QString()}});
    LineAt(w, tab.T4T2,
           QStringLiteral("  / ( ") + MomentText(in.Inc) + QStringLiteral(" + ( ") + d + QStringLiteral(" - ") + Xn +
               QStringLiteral(" ) × ") + MomentText(in.Snc) + QStringLiteral(" )"));
    LineAt(w, tab.T4T2,
           QStringLiteral("= ") + FormatComputed(r.σc, QStringLiteral("###,##0.0")) + QStringLiteral(" (N/mm²)"));

    w.EnsureSpaceOnPage(1, 3);
    w.NewLineSpaced();
    LineAt(w, tab.T4, QStringLiteral("コンクリートの短期圧縮応力度 Fcyc"));
    LineAt(w, tab.T4, QStringLiteral("Fcy"));
    const QString allowable = QStringLiteral("= 2･Fc / 3 = ") + AsEntered(in.fc) + QStringLiteral(" (N/mm²)");
    const QString stress = FormatComputed(r.σc, QStringLiteral("###,##0.0"));
    if (!(in.fc > 0.0f))
        VerdictBesideAt(w, tab.T4T2, allowable, NotAboveZeroRelation, false);
    else if (!r.σc)
        VerdictBesideAt(w, tab.T4T2, allowable, QStringLiteral("  σc = ") + stress, false);
    else
        VerdictBesideAt(w, tab.T4T2, allowable,
                        (r.BearingPassed ? QStringLiteral(" ＞ ") : QStringLiteral(" ＜ ")) + stress +
                            QStringLiteral(" (N/mm²)"),
                        r.BearingPassed);

    SectionHeadingLine(w, headings, 4, QStringLiteral(") せん断降伏耐力"));
    LineAt(w, tab.T4, QStringLiteral("Ｑy"));
    BesideAt(w, tab.T4T2, QStringLiteral("= 0.4( N + T )"));
    // A negative T (the bolts pushed) is subtracted as such, so that no negative number stands in the sum.
    const Computed T = Known(in.TCircular);
    const bool pushed = T && *T < 0.0f;
    const QString strength =
        QStringLiteral("= 0.4 × ( ") + AsEnteredSum(in.Nd) + (pushed ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
        FormatComputed(pushed ? Computed(-*T) : T, QStringLiteral("###,##0.###")) + QStringLiteral(" )") +
        QStringLiteral(" = ") + FormatComputed(r.Qy, QStringLiteral("###,##0.0")) + QStringLiteral(" (kN)");
    // Qy stands against the shear's magnitude; the stress block shows it as entered.
    const LoadSymbols symbols = LoadSymbolsOf(DesignLoadSet);
    const QString shear = symbols.Taken(symbols.Q) + QStringLiteral(" = ") +
                          Format(in.Qd, QStringLiteral("###,##0.0")) + QStringLiteral(" (kN)");
    if (!r.Qy)
        VerdictLineAt(w, tab.T4T2, strength, QStringLiteral("  ") + shear, false);
    else
        VerdictLineAt(w, tab.T4T2, strength, (r.ShearPassed ? QStringLiteral(" ＞ ") : QStringLiteral(" ＜ ")) + shear,
                      r.ShearPassed);
}

}  // namespace quorvel
