#include "prg/calc/circular_bolt_check.h"

#include <algorithm>
#include <cmath>

#include "platform/text/format.h"
#include "prg/calc/anchor_bolt_check.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/numeric_rules.h"
#include "prg/calc/report_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

const double kPi = 3.1415926535;
const QString kPowerFormat = QStringLiteral("0.###E+00");

// Sn and In of the compression zone alone, from the angle the scan stored.
double ConcreteFirstMoment(double r, double theta, double c, double s)
{
    return std::pow(r, 3) * ((c * c + 2.0) * s / 3.0 - theta * c);
}

double ConcreteSecondMoment(double r, double theta, double c, double s)
{
    return std::pow(r, 4) * ((c * c + 0.25) * theta - (c * c / 6.0 + 13.0 / 12.0) * s * c);
}

// PrintPowerOfTen, or the lead and "計算不能" for a value that could not be computed.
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
    PrintPower(w, QStringLiteral("  = ") + AsEntered(r.N) + QStringLiteral("×("), r.Snc, 0);
    PrintPower(w,
               QStringLiteral(" ×( ") + Format(r.e, QStringLiteral("#,###0")) + QStringLiteral(" + ") + Xn +
                   QStringLiteral(" - ") + AsEntered(r.r) + QStringLiteral(") - "),
               r.Inc, 1);
    w.CurX = tab.T5;
    PrintPower(w, QStringLiteral("    / ( "), r.Inc, 0);
    PrintPower(w, QStringLiteral(" + ( ") + AsEntered(r.Axis.d) + QStringLiteral(" - ") + Xn + QStringLiteral(") × "), r.Snc, 1);
    RunAt(w, tab.T5, QStringLiteral("  = ") + FormatComputed(r.TCircular, QStringLiteral("###,##0.### (kN)")), QString(), 1);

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
    LineAt(w, tab.T4, QStringLiteral("引張側アンカーボルト本数 ABLn = ") + AsEntered(r.In.ABLn) + QStringLiteral(" (本)"));
    LineAt(w, tab.T4, QStringLiteral("従って、引張側アンカーボルトの耐力 aPy は"));
    LineAt(w, tab.T5, QStringLiteral("aPy"));
    BesideAt(w, tab.T5T2, QStringLiteral("= ABLn･Abe･Fby"));
    LineAt(w, tab.T5T2,
           QStringLiteral("= ") + AsEntered(r.In.ABLn) + QStringLiteral(" × ") + QStringLiteral("0.75 × ") + AsEntered(r.A) +
               QStringLiteral(" × ") + AsEntered(r.In.F) + QStringLiteral(" / 1000"));
    const QString tension = FormatComputed(r.TCircular, QStringLiteral("###,##0.###"));
    const QString strength = QStringLiteral("= ") + Format(r.aPy, QStringLiteral("###,###,##0")) + QStringLiteral(" (kN)");
    if (!r.TCircular)
        VerdictLineAt(w, tab.T5T2, strength + QStringLiteral("  T = ") + tension, QString(), false);
    else if (r.Passed)
        VerdictLineAt(w, tab.T5T2, strength, QStringLiteral(" ≧ ") + tension + QStringLiteral(" (kN)"), true);
    else
        VerdictLineAt(w, tab.T5T2, strength, QStringLiteral(" ＜ ") + tension + QStringLiteral(" (kN)"), false);
}

}  // namespace

CircularNeutralAxis SolveNeutralAxisCircular(float D, float By, float a, float Ab, std::int16_t n, float dt, float e)
{
    CircularNeutralAxis axis;
    const float rBolt = D / 2.0f + By;  // r': the bolt circle
    const float r = rBolt + a;          // the plate
    const float at = static_cast<float>(n) * Ab;
    const double Pg = at / (kPi * static_cast<double>(r) * r);
    axis.dPrime = r - dt;
    axis.d = 2.0f * r - axis.dPrime;
    const double rho = std::pow(static_cast<double>(rBolt) / r, 2) / 2.0;
    const double rd = r;

    double best = 0.0;
    for (double x = 0.0; static_cast<float>(x) < 2.0f * r; x += 1.0) {
        const double u = rd - x;
        const double c = u / rd;
        const double s = std::sqrt(std::max(0.0, rd * rd - u * u)) / rd;
        const double theta = std::atan2(s, c);  // in [0, π]: π/2 where u = 0
        const double Sn = ConcreteFirstMoment(rd, theta, c, s) - 14.0 * Pg * kPi * std::pow(rd, 3) * c;
        const double In = ConcreteSecondMoment(rd, theta, c, s) + 14.0 * Pg * kPi * std::pow(rd, 4) * (c * c + rho);
        const double v = rd + In / Sn - e;
        // x = 0 is evaluated, never retained; a required depth that is not positive (or not finite,
        // Sn = 0) is no neutral axis, however close its magnitude comes to x.
        if (x == 0.0 || !(v > 0.0) || !std::isfinite(v))
            continue;
        const double agreement = std::min(x, v) / std::max(x, v);
        // The first of equal agreements stays.
        if (agreement > best) {
            best = agreement;
            axis.Found = true;
            axis.Xn = static_cast<float>(x);
            axis.ThetaN = static_cast<float>(theta);
            axis.CosThetaN = static_cast<float>(c);
            axis.SinThetaN = static_cast<float>(s);
        }
    }
    return axis;
}

CircularBoltResult CheckCircularBoltTension(const CircularBoltInputs& in)
{
    CircularBoltResult res;
    res.In = in;
    res.N = in.Loads.N;
    res.M = in.Loads.M;
    res.e = res.N != 0.0f ? RoundTo(res.M * 1000.0f / res.N, 0) : 0.0f;
    res.RR = in.D + 2.0f * (in.By + in.a);
    res.r = res.RR / 2.0f;
    res.dPrimePrint = res.RR / 2.0f - in.dt;
    res.dPrint = res.RR - res.dPrimePrint;

    res.Axis = SolveNeutralAxisCircular(in.D, in.By, in.a, in.Ab, in.n, in.dt, res.e);
    if (res.Axis.Found) {
        const CircularNeutralAxis& ax = res.Axis;
        res.XnCircular = RoundTo(ax.Xn, 0);
        res.Snc = Known(ConcreteFirstMoment(res.r, ax.ThetaN, ax.CosThetaN, ax.SinThetaN));
        res.Inc = Known(ConcreteSecondMoment(res.r, ax.ThetaN, ax.CosThetaN, ax.SinThetaN));
    }
    if (res.XnCircular && res.Snc && res.Inc) {
        const float Xn = *res.XnCircular;
        const float num = res.N * ((Xn + res.e - res.r) * *res.Snc - *res.Inc);
        const float den = (res.Axis.d - Xn) * *res.Snc + *res.Inc;
        res.TCircular = Quotient(num, den);
    }
    res.A = RoundTo(static_cast<float>(kPi * std::pow(in.BoltDia / 2.0, 2)), 0);
    res.aPy = static_cast<float>(in.ABLn * 0.75 * res.A * in.F / 1000.0);
    res.Passed = res.TCircular && res.aPy >= *res.TCircular;
    return res;
}

CircularBoltInputs CircularBoltInputsFor(const CaseWorkingSet& ws, const LoadTriple& loads)
{
    CircularBoltInputs in;
    in.Loads = loads;
    in.D = ws.PipeD;
    in.By = ws.a;
    in.a = ws.dtl;
    in.dt = ws.CurrentDt;
    in.Ab = ws.Ab;
    in.F = ws.ABFt;
    in.BoltDia = ws.BoltDia;
    in.n = ws.BoltCount;
    in.ABLn = ws.TensionBoltCount;
    return in;
}

void StoreCircularBoltResult(const CircularBoltResult& r, CheckState& s)
{
    s.PrimeMark.clear();
    s.DirPrimeSuffix.clear();
    s.e = r.e;
    s.XnCircular = r.XnCircular.value_or(UndefinedValue);
    s.ThetaN = r.Axis.ThetaN;
    s.CosThetaN = r.Axis.CosThetaN;
    s.SinThetaN = r.Axis.SinThetaN;
    s.Snc = r.Snc.value_or(UndefinedValue);
    s.Inc = r.Inc.value_or(UndefinedValue);
    s.TCircular = r.TCircular.value_or(UndefinedValue);
    s.dPrimeCircular = r.Axis.dPrime;
    s.dCircular = r.Axis.d;
}

void PrintCircularBoltTension(ReportWriter& w, HeadingCounters& headings, const CircularBoltResult& r)
{
    const CheckTabs tab(w);
    const QString RR = AsEntered(r.RR);
    const QString sq = QStringLiteral("2");

    PrintEccentricityLine(w, QString(), QString(), r.M, r.N, r.e);
    w.EnsureSpaceOnPage(1, 1);
    LineAt(w, tab.T4,
           QStringLiteral("d' = RR / 2 - dt = ") + RR + QStringLiteral(" / 2 - ") + AsEntered(r.In.dt) +
               QStringLiteral(" = ") + Format(r.dPrimePrint, QStringLiteral("###,##0 (mm)")));
    w.EnsureSpaceOnPage(1, 1);
    LineAt(w, tab.T4,
           QStringLiteral("d = RR - dt' = ") + RR + QStringLiteral(" - ") + AsEntered(r.dPrimePrint) + QStringLiteral(" = ") +
               Format(r.dPrint, QStringLiteral("###,##0 (mm)")));

    // The neutral axis of the circular plate.
    w.EnsureSpaceOnPage(1, 3);
    w.NewLineSpaced();
    ++headings.SectionNo;
    w.NewLineSpaced();
    RunAt(w, tab.T3, HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") 中立軸位置 Xn"), QString(), 1);
    RunAt(w, tab.T4, QStringLiteral("Xn - r - e = In / Sn"), QString(), 1);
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
        RunAt(w, tab.T4, QStringLiteral("Xn = ") + FormatComputed(r.XnCircular, QStringLiteral("#,###,##0 (mm)")), QString(), 1);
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
    RunAt(w, tab.T1, HeadingNumber(headings.ChapterNo, QStringLiteral("#0")) + QStringLiteral(". 断面設計"), QString(), 1);
    ++headings.SectionNo;
    RunAt(w, tab.T3, HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") アンカーボルトの降伏耐力"),
          QString(), 1);

    if (r.Axis.Found)
        PrintBoltTensionAtTheNeutralAxis(w, r);
    PrintBoltYieldStrength(w, r);
}

}  // namespace quorvel
