#include "prg/calc/round_base_check.h"

#include <cmath>

#include "prg/calc/numeric_rules.h"
#include "prg/calc/scan_limits.h"

namespace quorvel {
namespace {

float Single(double value) { return static_cast<float>(value); }

RoundBasePlate PlateChecks(const CaseWorkingSet& ws, const RoundBaseInputs& in)
{
    RoundBasePlate p;
    p.Sd = ws.a + ws.dtl;
    p.w = Known(in.ConcreteBearingStress);
    if (p.w)
        p.bM1 = Known(static_cast<double>(*p.w) * p.Sd * p.Sd / 2.0 * 1e-6);
    p.t = ws.t;
    p.bFy = ws.BPSFt;
    p.Zy1 = Single(static_cast<double>(p.t) * p.t / 6.0);
    p.bMy1 = Single(static_cast<double>(p.Zy1) * p.bFy * 1e-6);
    p.Passed1 = p.bFy > 0.0f && p.bM1 && *p.bM1 >= 0.0f && p.bMy1 > *p.bM1;

    p.a = ws.a;
    p.b = 2.0f * p.a;
    p.Ab = ws.Ab;
    p.ft = ws.ABSFt;
    p.P = Single(static_cast<double>(p.Ab) * p.ft * 1e-3);
    p.bM2 = Single(static_cast<double>(p.P) * p.a * 1e-3);
    p.Zy2 = Single(static_cast<double>(p.t) * p.t * p.b / 6.0);
    p.bMy2 = Single(static_cast<double>(p.Zy2) * p.bFy * 1e-6);
    p.Passed2 = p.bFy > 0.0f && p.ft > 0.0f && p.bMy2 > p.bM2;
    return p;
}

RoundBaseStrength Strength(const CaseWorkingSet& ws, const RoundBaseInputs& in)
{
    RoundBaseStrength s;
    s.N = in.Nd;
    s.m = ws.TensionBoltCount;
    s.Abe = RoundTo(Single((ws.BoltDia / 2.0) * (ws.BoltDia / 2.0) * kPi), 0);
    s.Fby = ws.ABFt;
    s.Tu = Single(static_cast<double>(s.m) * s.Abe * s.Fby / 1000.0);
    s.Nc = s.Tu + s.N;
    s.Fc = ws.cFc;
    s.Angle = SolveCompressionAngle(s.Nc, ws.TwoR, s.Fc);
    s.r = ws.TwoR / 2.0f;
    s.dt = ws.CurrentDt;
    if (s.Angle.Found) {
        const double theta = s.Angle.ThetaN;
        s.ThetaDegrees = Known(theta / (kPi / 180.0));
        s.C = Known(std::sin(theta) - std::sin(3.0 * theta) / 3.0);
        const double r = s.r;
        s.Mu = Known(1.7 * s.Fc * r * r * r * *s.C / 4.0 * 1e-6 + static_cast<double>(s.Tu) * s.dt * 1e-3);
    }
    s.Qfu = Single(0.5 * (static_cast<double>(s.N) + s.Tu));
    s.nc = static_cast<std::int16_t>(ws.BoltCount - s.m);
    s.Ab = ws.Ab;
    s.ft = ws.ABSFt;
    s.Qbu = Single(static_cast<double>(s.nc) * s.Ab * s.ft / std::sqrt(3.0) * 1e-3);
    s.Qu = s.Qfu > s.Qbu ? s.Qfu : s.Qbu;
    return s;
}

}  // namespace

CompressionAngle SolveCompressionAngle(float Nc, float plateDiameter, float Fc)
{
    CompressionAngle result;
    const double K = 1e3 * Nc;
    const float r = plateDiameter / 2.0f;
    const float target = Single(K / (static_cast<double>(r) * r * (Fc * 1.7)));
    // The first scan point must lie within the plate, the target must be a number, and the plate must be
    // one the scan can cross in bounded time.
    if (!(r >= 0.1f) || !std::isfinite(target) || !IsScannablePlate(plateDiameter))
        return result;
    double best = 1e16;
    float x = 0.1f;
    do {
        const float theta = Single(std::atan(std::sqrt(static_cast<double>(r) * r - static_cast<double>(x) * x) / x));
        // The compressed segment of half-angle θ has the area r²(θ − sinθ·cosθ) = 2r²·g.
        const double g = theta / 2.0 - std::sin(2.0 * theta) * 0.25;
        const double residual = std::fabs(g - target);
        if (residual < best) {
            best = residual;
            result.Found = true;
            result.x = x;
            result.ThetaN = theta;
        }
        x = Single(static_cast<double>(x) + 0.1);
    } while (x <= r);
    return result;
}

RoundBaseResult ComputeRoundBase(const CaseWorkingSet& ws, const RoundBaseInputs& in)
{
    return {PlateChecks(ws, in), Strength(ws, in)};
}

}  // namespace quorvel
