#include "prg/calc/concrete_chapter.h"

#include "platform/text/format.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/report_lines.h"
#include "prg/calc/verdict_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

}  // namespace

void PrintAnchorageHeading(ReportWriter& w, HeadingCounters& headings)
{
    const CheckTabs tab(w);
    SectionHeadingLine(w, headings, 4, QStringLiteral(") アンカーボルトの定着の検討"));
    LineAt(w, tab.T4, QStringLiteral("φ1 = 低減係数で0.6(短期荷重時)"));
}

void PrintConcreteBearingAndShear(ReportWriter& w, HeadingCounters& headings, const ConcreteResult& r)
{
    const CheckTabs tab(w);
    const ConcreteInputs& in = r.In;
    const QString N = AsEnteredSum(r.N);
    const QString B = AsEntered(in.Bd);
    const QString b = AsEntered(in.Bw);
    const QString& pm = in.PrimeMark;

    SectionHeadingLine(w, headings, 4, QStringLiteral(") コンクリートの最大圧縮応力度"));
    LineAt(w, tab.T4, QStringLiteral("σc"));
    switch (r.Branch) {
    case EccentricityBranch::WithinKern:
        BesideAt(w, tab.T4T2, QStringLiteral("= (N/(b･D))(1 + 6e/D)"));
        LineAt(w, tab.T4T2,
               QStringLiteral("= (") + N + QStringLiteral("×1000 /( ") + b + QStringLiteral("×") + B +
                   QStringLiteral(" ))") + QStringLiteral("×(1 + 6×") + Format(in.e, QStringLiteral("###,##0")) +
                   QStringLiteral(" / ") + B + QStringLiteral(")"));
        break;
    case EccentricityBranch::NoBoltTension:
        BesideAt(w, tab.T4T2, QStringLiteral("= 2･N×1000/(3b(D/2 - e))"));
        LineAt(w, tab.T4T2,
               QStringLiteral("= 2×") + N + QStringLiteral("×1000/(3×") + b + QStringLiteral("×(") + B +
                   QStringLiteral("/2-") + Format(in.e, QStringLiteral("###,##0.0")) + QStringLiteral("))"));
        break;
    case EccentricityBranch::BoltTension: {
        const QString du = AfterOperator(Format(in.du, QStringLiteral("###,##0.0")), in.du);
        const QString Xn = FormatComputed(Known(in.Xn), QStringLiteral("###,##0"));
        BesideAt(w, tab.T4T2, QStringLiteral("= 2･N×1000×(e + D/2 - du)/(b･Xn(D - du - Xn/3))"));
        LineAt(w, tab.T4T2,
               QStringLiteral("= 2×") + N + QStringLiteral("×1000×(") + Format(in.e, QStringLiteral("###,##0")) +
                   QStringLiteral("＋") + B + QStringLiteral("/2-") + du + QStringLiteral(")/(") + b +
                   QStringLiteral("×") + Xn + QStringLiteral("×(") + B + QStringLiteral("-") + du +
                   QStringLiteral("-") + Xn + QStringLiteral("/3))"));
        break;
    }
    }
    const QString stress = QStringLiteral("= ") + FormatComputed(r.σc, QStringLiteral("###,##0.0"));
    const QString allowable = AsEntered(in.fc) + QStringLiteral(" (N/mm²)");
    if (!(in.fc > 0.0f))
        VerdictLineAt(w, tab.T4T2, stress, QStringLiteral("  fc = ") + AsEntered(in.fc) + NotAboveZeroRelation, false);
    else if (!r.σc)
        VerdictLineAt(w, tab.T4T2, stress, QString(), false);
    else if (r.BearingPassed)
        VerdictLineAt(w, tab.T4T2, stress, QStringLiteral(" ＜ ") + allowable, true);
    else
        VerdictLineAt(w, tab.T4T2, stress, QStringLiteral(" ≧ ") + allowable, false);

    if (!in.ShearShown)
        return;
    SectionHeadingLine(w, headings, 5, QStringLiteral(") せん断力の検討"));
    const QString force = QStringLiteral("###,##0.0");
    switch (r.Branch) {
    case EccentricityBranch::WithinKern:
        LineAt(w, tab.T4, QStringLiteral("e <= B") + pm + QStringLiteral("/6 なので"));
        break;
    case EccentricityBranch::NoBoltTension:
        LineAt(w, tab.T4,
               QStringLiteral("B") + pm + QStringLiteral("/6 < e <= B") + pm + QStringLiteral("/6+du") + pm +
                   QStringLiteral("/3 なので"));
        break;
    case EccentricityBranch::BoltTension: LineAt(w, tab.T4, QStringLiteral("D/6+du/3 < e なので")); break;
    }
    const LoadSymbols symbols = LoadSymbolsOf(in.LoadSet);
    LineAt(w, tab.T4, QStringLiteral("Qa"));
    if (r.Branch == EccentricityBranch::BoltTension) {
        BesideAt(w, tab.T4T2, QStringLiteral("= 0.4(Z + ") + symbols.N + QStringLiteral(")"));
        LineAt(w, tab.T4T2,
               QStringLiteral("= 0.4×(") + FormatComputed(Known(in.Z), force) + QStringLiteral("＋") +
                   Format(r.N, force) + QStringLiteral(")"));
    } else {
        BesideAt(w, tab.T4T2, QStringLiteral("= 0.4･") + symbols.N);
        LineAt(w, tab.T4T2, QStringLiteral("= 0.4×") + Format(r.N, force));
    }
    const QString capacity = QStringLiteral("= ") + FormatComputed(r.Qa, force);
    const QString shear = symbols.Taken(symbols.Q, in.DirPrimeSuffix) + QStringLiteral(" = ") + Format(r.Q, force) +
                          QStringLiteral(" (kN)");
    if (!r.Qa)
        VerdictLineAt(w, tab.T4T2, capacity, QStringLiteral("  ") + shear, false);
    else
        VerdictLineAt(w, tab.T4T2, capacity, (r.ShearPassed ? QStringLiteral(" ＞ ") : QStringLiteral(" ≦ ")) + shear,
                      r.ShearPassed);
}

}  // namespace quorvel
