#include "prg/calc/concrete_check.h"

#include <cmath>

#include "platform/text/format.h"
#include "prg/calc/check_lines.h"
#include "prg/state/column_base_pattern.h"
#include "prg/calc/numeric_rules.h"
#include "prg/calc/report_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

const double kSqrt2 = std::sqrt(2.0);

// A stress with a divisor that must be positive: a zero or negative divisor comes only from input that
// makes the formula meaningless, and must not print a stress that passes.
Computed StressOver(float numerator, float divisor)
{
    if (!(divisor > 0.0f))
        return std::nullopt;
    return Rounded(Known(numerator / divisor), 1);
}

}  // namespace

void PrintAnchorageHeading(ReportWriter& w, HeadingCounters& headings)
{
    const CheckTabs tab(w);
    w.EnsureSpaceOnPage(1, 4);
    w.NewLineSpaced();
    ++headings.SectionNo;
    LineAt(w, tab.T3, HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") アンカーボルトの定着の検討"));
    LineAt(w, tab.T4, QStringLiteral("φ1 = 低減係数で0.6(短期荷重時)"));
}

bool ShearCheckShown(const ReportOptions& options)
{
    return (options.ViewMode == 1 && options.QchOnScreen == -1) || (options.ViewMode == 2 && options.QchOnPrint == -1);
}

ConcreteResult CheckConcreteBearingAndShear(const ConcreteInputs& in)
{
    ConcreteResult r;
    r.In = in;
    r.N = in.Loads.N;
    r.Q = IsDiagonalBox(in.ColumnType) ? RoundTo(static_cast<float>(in.Loads.Q / kSqrt2), 1) : in.Loads.Q;
    const float e = in.e;
    const float B = in.Bd;
    const float b = in.Bw;
    if (e <= in.KernLimit)
        r.Branch = EccentricityBranch::WithinKern;
    else if (e <= in.NoTensionLimit)
        r.Branch = EccentricityBranch::NoBoltTension;
    else
        r.Branch = EccentricityBranch::BoltTension;

    switch (r.Branch) {
    case EccentricityBranch::WithinKern:
        if (b > 0.0f && B > 0.0f)
            r.σc = Rounded(Known(r.N * 1000.0f / b / B * (1.0f + 6.0f * e / B)), 1);
        r.Qa = RoundTo(static_cast<float>(0.4 * r.N), 1);
        break;
    case EccentricityBranch::NoBoltTension:
        r.σc = StressOver(2.0f * r.N * 1000.0f, 3.0f * b * (B / 2.0f - e));
        r.Qa = RoundTo(static_cast<float>(0.4 * r.N), 1);
        break;
    case EccentricityBranch::BoltTension:
        if (b > 0.0f)
            r.σc = StressOver(2.0f * r.N * 1000.0f * (e + B / 2.0f - in.du), b * in.Xn * (B - in.du - in.Xn / 3.0f));
        r.Qa = Rounded(Known(0.4 * (in.Z + r.N)), 1);
        break;
    }
    r.BearingPassed = r.σc && *r.σc < in.fc;
    r.ShearPassed = r.Qa && *r.Qa > r.Q;
    return r;
}

ConcreteInputs ConcreteInputsFor(const AnchorBoltInputs& bolt, const CheckState& s, float fc, bool shearShown)
{
    ConcreteInputs in;
    in.ColumnType = bolt.ColumnType;
    in.Loads = bolt.Loads;
    in.Bd = bolt.Bd;
    in.Bw = bolt.Bw;
    in.du = bolt.du;
    in.fc = fc;
    in.e = s.e;
    in.KernLimit = s.KernLimit;
    in.NoTensionLimit = s.NoTensionLimit;
    in.Xn = s.Xn;
    in.Z = s.Z;
    in.PrimeMark = s.PrimeMark;
    in.ShearShown = shearShown;
    return in;
}

void StoreConcreteResult(const ConcreteResult& r, CheckState& s)
{
    s.ConcreteBearingStress = r.σc.value_or(UndefinedValue);
}

void PrintConcreteBearingAndShear(ReportWriter& w, HeadingCounters& headings, const ConcreteResult& r)
{
    const CheckTabs tab(w);
    const ConcreteInputs& in = r.In;
    const QString N = AsEntered(r.N);
    const QString B = AsEntered(in.Bd);
    const QString b = AsEntered(in.Bw);
    const QString& pm = in.PrimeMark;

    w.EnsureSpaceOnPage(1, 4);
    w.NewLineSpaced();
    ++headings.SectionNo;
    LineAt(w, tab.T3, HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") コンクリートの最大圧縮応力度"));
    LineAt(w, tab.T4, QStringLiteral("σc"));
    switch (r.Branch) {
    case EccentricityBranch::WithinKern:
        BesideAt(w, tab.T4T2, QStringLiteral("= (N/(b･D)(1 + 6e/D)"));
        LineAt(w, tab.T4T2,
               QStringLiteral("= (") + N + QStringLiteral("×1000 /( ") + b + QStringLiteral("×") + B + QStringLiteral(" )") +
                   QStringLiteral("×(1 + 6×") + Format(in.e, QStringLiteral("###,##0")) + QStringLiteral(" / ") + B +
                   QStringLiteral(")"));
        break;
    case EccentricityBranch::NoBoltTension:
        BesideAt(w, tab.T4T2, QStringLiteral("= 2･N×1000/(3b(D/2 - e))"));
        LineAt(w, tab.T4T2,
               QStringLiteral("= (2×") + N + QStringLiteral("×1000 /(3b(") + B + QStringLiteral("/2-") +
                   Format(in.e, QStringLiteral("###,##0.0")) + QStringLiteral(")"));
        break;
    case EccentricityBranch::BoltTension: {
        const QString du = Format(in.du, QStringLiteral("###,##0.0"));
        const QString Xn = FormatComputed(Known(in.Xn), QStringLiteral("###,##0"));
        BesideAt(w, tab.T4T2, QStringLiteral("= 2･N×1000×(e + D/2 - du)/(b･Xn(D - du - Xn/3))"));
        LineAt(w, tab.T4T2,
               QStringLiteral("= 2×") + N + QStringLiteral("×1000×(") + Format(in.e, QStringLiteral("###,##0")) +
                   QStringLiteral("＋") + B + QStringLiteral("/2-") + du + QStringLiteral(")/(") + b + QStringLiteral("×") + Xn +
                   QStringLiteral("×(") + B + QStringLiteral("-") + du + QStringLiteral("-") + Xn + QStringLiteral("/3))"));
        break;
    }
    }
    const QString stress = QStringLiteral("= ") + FormatComputed(r.σc, QStringLiteral("###,##0.0"));
    const QString allowable = AsEntered(in.fc) + QStringLiteral(" (N/mm²)");
    if (!r.σc)
        VerdictLineAt(w, tab.T4T2, stress, QString(), false);
    else if (r.BearingPassed)
        VerdictLineAt(w, tab.T4T2, stress, QStringLiteral(" ＜ ") + allowable, true);
    else
        VerdictLineAt(w, tab.T4T2, stress, QStringLiteral(" ≧ ") + allowable, false);

    if (!in.ShearShown)
        return;
    w.EnsureSpaceOnPage(1, 5);
    w.NewLineSpaced();
    ++headings.SectionNo;
    LineAt(w, tab.T3, HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") せん断力の検討"));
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
    case EccentricityBranch::BoltTension:
        LineAt(w, tab.T4, QStringLiteral("D/6+du/3 < e なので"));
        break;
    }
    LineAt(w, tab.T4, QStringLiteral("Qa"));
    if (r.Branch == EccentricityBranch::BoltTension) {
        BesideAt(w, tab.T4T2, QStringLiteral("= 0.4(Z + Nd)"));
        LineAt(w, tab.T4T2,
               QStringLiteral("= 0.4×(") + FormatComputed(Known(in.Z), force) + QStringLiteral("＋") + Format(r.N, force) +
                   QStringLiteral(")"));
    } else {
        BesideAt(w, tab.T4T2, QStringLiteral("= 0.4･Nd"));
        LineAt(w, tab.T4T2, QStringLiteral("= 0.4×") + Format(r.N, force));
    }
    const QString capacity = QStringLiteral("= ") + FormatComputed(r.Qa, force);
    const QString shear = QStringLiteral(" = ") + Format(r.Q, force) + QStringLiteral(" (kN)");
    if (!r.Qa)
        VerdictLineAt(w, tab.T4T2, capacity, QStringLiteral("  Qd") + shear, false);
    else
        VerdictLineAt(w, tab.T4T2, capacity, (r.ShearPassed ? QStringLiteral(" ＞ Qd") : QStringLiteral(" ≦ Qd")) + shear,
                      r.ShearPassed);
}

}  // namespace quorvel
