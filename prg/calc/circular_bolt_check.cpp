#include "prg/calc/circular_bolt_check.h"

#include <algorithm>
#include <cmath>

#include "prg/calc/anchor_bolt_check.h"
#include "prg/calc/modular_ratio.h"
#include "prg/calc/numeric_rules.h"
#include "prg/calc/scan_limits.h"

namespace quorvel {
namespace {

// Sn and In of the compression zone alone, from the angle the scan stored.
double ConcreteFirstMoment(double r, double theta, double c, double s)
{
    return std::pow(r, 3) * ((c * c + 2.0) * s / 3.0 - theta * c);
}

double ConcreteSecondMoment(double r, double theta, double c, double s)
{
    return std::pow(r, 4) * ((c * c + 0.25) * theta - (c * c / 6.0 + 13.0 / 12.0) * s * c);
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
    if (!IsScannablePlate(2.0f * r))
        return axis;

    double best = 0.0;
    for (double x = 0.0; static_cast<float>(x) < 2.0f * r; x += 1.0) {
        const double u = rd - x;
        const double c = u / rd;
        const double s = std::sqrt(std::max(0.0, rd * rd - u * u)) / rd;
        const double theta = std::atan2(s, c);  // in [0, π]: π/2 where u = 0
        const double Sn = ConcreteFirstMoment(rd, theta, c, s) - kModularRatioCircular * Pg * kPi * std::pow(rd, 3) * c;
        const double In =
            ConcreteSecondMoment(rd, theta, c, s) + kModularRatioCircular * Pg * kPi * std::pow(rd, 4) * (c * c + rho);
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
    res.Passed = res.TCircular && res.aPy > 0.0f && res.aPy >= *res.TCircular;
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

}  // namespace quorvel
