#include "prg/calc/anchor_bolt_check.h"

#include <cmath>

#include "platform/text/format.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/numeric_rules.h"
#include "prg/calc/report_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

const double kSqrt2 = std::sqrt(2.0);

}  // namespace

float NeutralAxisCubic(float x, float q, float K, float c)
{
    const double xd = x;
    const float linear = K * (c - x);
    return static_cast<float>(std::pow(xd, 3) + q * std::pow(xd, 2) - linear);
}

Computed SolveNeutralAxisCubic(float e, float Bd, float b, float du, std::int16_t nt, float Ab)
{
    if (!(b > 0.0f) || !(Bd > 0.0f))
        return std::nullopt;
    const float at = static_cast<float>(nt) * Ab;
    const float q = 3.0f * (e - Bd / 2.0f);
    const float K = 90.0f * at * (e + Bd / 2.0f - du) / b;  // 90 = 6 × the modular ratio 15
    const float c = Bd - du;
    const auto f = [&](float x) { return NeutralAxisCubic(x, q, K, c); };

    float step = 1.0f;
    float x = 0.0f;
    float xPrev = 0.0f;
    for (;;) {
        // Walk right until the cubic changes sign (or touches 0) between xPrev and x.
        bool bracketed = false;
        for (;;) {
            xPrev = x;
            x = x + step;
            const float product = f(xPrev) * f(x);
            if (product <= 0.0f) {
                bracketed = true;
                break;
            }
            if (x >= Bd || x + step == x)
                break;
        }
        if (!bracketed)
            return std::nullopt;
        step = step / 10.0f;
        // In single precision the fifth step, one ten-thousandth, is not above 0.0001: four scans.
        if (!(0.0001 < step))
            break;
        x = xPrev;
    }
    return (xPrev + x) / 2.0f;
}

AnchorBoltResult CheckAnchorBoltTension(const AnchorBoltInputs& in)
{
    AnchorBoltResult r;
    r.In = in;
    r.PrimeMark = in.ColumnType == 11 ? QStringLiteral("'") : QString();
    r.DirPrimeSuffix = in.DirSuffix + r.PrimeMark;
    r.N = in.Loads.N;
    r.M = in.Loads.M;
    if (in.ColumnType == 11)
        r.M = RoundTo(static_cast<float>(in.Loads.M / kSqrt2), 1);
    r.e = r.N != 0.0f ? RoundTo(r.M * 1000.0f / r.N, 0) : 0.0f;
    r.KernLimit = RoundTo(in.Bd / 6.0f, 1);
    r.NoTensionLimit = RoundTo(in.Bd / 6.0f + in.du / 3.0f, 1);
    r.Ab = in.Ab;
    r.ft = in.ft;

    if (r.e <= r.KernLimit)
        r.Branch = EccentricityBranch::WithinKern;
    else if (r.e <= r.NoTensionLimit)
        r.Branch = EccentricityBranch::NoBoltTension;
    else
        r.Branch = EccentricityBranch::BoltTension;
    if (!r.InTension())
        return r;

    r.Xn = Rounded(SolveNeutralAxisCubic(r.e, in.Bd, in.Bw, in.du, in.nt, in.Ab), 0);
    if (r.Xn) {
        // The lever arm of the bolts about the compression resultant, with the bolts du from the plate
        // edge as the cubic has them (so that Z + N balances the concrete force); not positive means
        // input that puts the bolts inside the compression zone, which has no tension to report.
        const float arm = in.Bd - in.du - *r.Xn / 3.0f;
        if (arm > 0.0f)
            r.Z = Rounded(Known(r.N * (r.e - in.Bd / 2.0f + *r.Xn / 3.0f) / arm), 1);
    }
    if (in.nt >= 1)
        r.T = Rounded(Quotient(r.Z, static_cast<float>(in.nt)), 1);
    if (in.LoadSet == DoubledLoadSet) {
        r.Ab = RoundTo(static_cast<float>(0.8 * in.Ab), 0);  // the threaded part's effective area
        r.ft = in.F;
    }
    r.σt = Rounded(Quotient(r.T ? Computed(*r.T * 1000.0f) : std::nullopt, r.Ab), 0);
    r.Ratio = Rounded(Quotient(r.σt, r.ft), 2);
    r.Passed = r.Ratio && *r.Ratio < 1.0f;
    return r;
}

AnchorBoltInputs AnchorBoltInputsFor(const CaseWorkingSet& ws, const QString& dirSuffix, std::int16_t loadSet,
                                     const LoadTriple& loads)
{
    AnchorBoltInputs in;
    in.ColumnType = ws.ColumnType;
    in.LoadSet = loadSet;
    in.Loads = loads;
    in.DirSuffix = dirSuffix;
    if (ws.ColumnType == 11) {
        in.Bd = ws.DiagonalPlateLength;
        in.Bw = ws.DiagonalPlateWidth;
        in.dt = ws.dtPrime;
        in.du = ws.CornerArm;
        in.nt = ws.EffectiveTensionBolts;
    } else {
        in.Bd = ws.PlateLength;
        in.Bw = ws.PlateWidth;
        in.dt = ws.CurrentDt;
        in.du = ws.dtl;
        in.nt = ws.TensionBoltCount;
    }
    in.Ab = ws.Ab;
    in.F = ws.ABFt;
    in.ft = ws.ABSFt;
    return in;
}

void StoreAnchorBoltResult(const AnchorBoltResult& r, CheckState& s)
{
    s.PrimeMark = r.PrimeMark;
    s.DirPrimeSuffix = r.DirPrimeSuffix;
    s.e = r.e;
    s.KernLimit = r.KernLimit;
    s.NoTensionLimit = r.NoTensionLimit;
    if (!r.InTension())
        return;
    s.Xn = r.Xn.value_or(UndefinedValue);
    s.Z = r.Z.value_or(UndefinedValue);
}

void PrintAnchorBoltBlockHeading(ReportWriter& w, HeadingCounters& headings, std::int16_t columnType)
{
    const bool round = columnType == 10;
    w.EnsureSpaceOnPage(0, round ? 4 : 3);
    w.NewLineSpaced();
    ++headings.SectionNo;
    w.LineText = HeadingNumber(headings.SectionNo, QStringLiteral("#0")) +
                 (round ? QStringLiteral(") 準備計算") : QStringLiteral(") アンカーボルトの検討"));
    w.CurX = w.LeftMargin + w.ReportTab3;
    w.PrintAt(w.LineText);
}

void PrintEccentricityLine(ReportWriter& w, const QString& dirSuffix, const QString& dirPrimeSuffix, float M, float N,
                           float e)
{
    w.EnsureSpaceOnPage(0, 1);
    LineAt(w, CheckTabs(w).T4,
           QStringLiteral("e = Md") + dirPrimeSuffix + QStringLiteral(" * 1000 / Nd") + dirSuffix +
               QStringLiteral(" = ") + AsEntered(M) + QStringLiteral(" * 1000 / ") + AsEntered(N) +
               QStringLiteral(" = ") + Format(e, QStringLiteral("#,###,##0")) + QStringLiteral(" (mm)"));
}

void PrintAnchorBoltTension(ReportWriter& w, const AnchorBoltResult& r)
{
    const CheckTabs tab(w);
    const AnchorBoltInputs& in = r.In;
    const QString& pm = r.PrimeMark;
    const QString Bd = AsEntered(in.Bd);
    const QString du = AsEntered(in.du);
    const QString limitPattern = QStringLiteral("###,##0.#");

    PrintEccentricityLine(w, in.DirSuffix, r.DirPrimeSuffix, r.M, r.N, r.e);
    switch (r.Branch) {
    case EccentricityBranch::WithinKern:
        LineAt(w, tab.T4,
               QStringLiteral("e ≦ B") + pm + QStringLiteral("/6 = ") + Bd + QStringLiteral("/6 =") +
                   Format(r.KernLimit, limitPattern) + QStringLiteral("  （アンカーボルトに引っ張り力が生じない）"));
        return;
    case EccentricityBranch::NoBoltTension:
        LineAt(w, tab.T4,
               QStringLiteral("e ≦ B") + pm + QStringLiteral("/6+du") + pm + QStringLiteral("/3 = ") + Bd +
                   QStringLiteral("/6 + ") + du + QStringLiteral("/3 = ") + Format(r.NoTensionLimit, limitPattern) +
                   QStringLiteral("  （アンカーボルトに引っ張り力が生じない）"));
        return;
    case EccentricityBranch::BoltTension:
        LineAt(w, tab.T4,
               QStringLiteral("B") + pm + QStringLiteral("/6+du") + pm + QStringLiteral("/3 = ") + Bd +
                   QStringLiteral("/6 + ") + du + QStringLiteral("/3 = ") + Format(r.NoTensionLimit, limitPattern) +
                   QStringLiteral(" ＜ e  （アンカーボルトに引っ張り力が生じる）"));
        break;
    }

    // Neutral axis.
    w.EnsureSpaceOnPage(1, 2);
    w.NewLineSpaced();
    w.NewLineSpaced();
    w.CurX = tab.T4;
    PrintWithSuperscripts(w, {{QStringLiteral("Xn"), QStringLiteral("3")},
                              {QStringLiteral(" + 3(e - D/2)Xn"), QStringLiteral("2")},
                              {QStringLiteral(" - 6･n･at(e + D/2 - dt)(D - dt - Xn)/b = 0 を解いて"), QString()}});
    LineAt(w, tab.T4, QStringLiteral("Xn"));
    BesideAt(w, tab.T4T2, QStringLiteral("= ") + FormatComputed(r.Xn, QStringLiteral("#,###,##0 (mm)")));

    // Total bolt tension.
    const QString Xn = FormatComputed(r.Xn, QStringLiteral("#,###,##0"));
    w.EnsureSpaceOnPage(1, 5);
    w.NewLineSpaced();
    LineAt(w, tab.T4, QStringLiteral("アンカーボルトの引っ張り力は"));
    LineAt(w, tab.T4, QStringLiteral("Z =ΣT "));
    BesideAt(w, tab.T4T2, QStringLiteral("= Ndx(e - D/2 + Xn/3)/(D - dt - Xn/3)"));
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
               QStringLiteral("= ") + AsEnteredComputed(r.Z) + QStringLiteral(" / ") + AsEntered(static_cast<float>(in.nt)));
    LineAt(w, tab.T4T2,
           QStringLiteral("= ") + FormatComputed(r.T, QStringLiteral("#,###,##0.0")) + QStringLiteral(" (kN)(ボルト1本の引張力)"));

    // Bolt stress.
    const QString σt = FormatComputed(r.σt, QStringLiteral("#,###,##0"));
    w.EnsureSpaceOnPage(0, 5);
    LineAt(w, tab.T4, QStringLiteral("アンカーボルト軸部の応力は"));
    LineAt(w, tab.T4, QStringLiteral("σt"));
    BesideAt(w, tab.T4T2, QStringLiteral("= T/A"));
    LineAt(w, tab.T4T2,
           QStringLiteral("= ") + FormatComputed(r.T, QStringLiteral("###,##0.0")) + QStringLiteral(" * 1000 / ") +
               Format(r.Ab, QStringLiteral("###,##0")));
    LineAt(w, tab.T4T2, QStringLiteral("= ") + σt + QStringLiteral(" (N/mm²)"));
    LineAt(w, tab.T4, QStringLiteral("σt/ft"));
    const QString comparison = QStringLiteral("= ") + σt + QStringLiteral(" / ") + Format(r.ft, QStringLiteral("#,###,##0")) +
                               QStringLiteral(" = ") + FormatComputed(r.Ratio, QStringLiteral("###,##0.00"));
    if (!r.Ratio)
        VerdictBesideAt(w, tab.T4T2, comparison, QString(), false);
    else
        VerdictBesideAt(w, tab.T4T2, comparison, r.Passed ? QStringLiteral("＜ 1") : QStringLiteral("≧ 1"), r.Passed);
}

}  // namespace quorvel
