#include "prg/calc/anchor_bolt_check.h"

#include <cmath>

#include "prg/calc/modular_ratio.h"
#include "prg/calc/numeric_rules.h"
#include "prg/calc/scan_limits.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {

float NeutralAxisCubic(float x, float q, float K, float c)
{
    const double xd = x;
    const float linear = K * (c - x);
    return static_cast<float>(std::pow(xd, 3) + q * std::pow(xd, 2) - linear);
}

Computed SolveNeutralAxisCubic(float e, float Bd, float b, float du, std::int16_t nt, float Ab)
{
    if (!(b > 0.0f) || !(Bd > 0.0f) || !IsScannablePlate(Bd))
        return std::nullopt;
    const float at = static_cast<float>(nt) * Ab;
    const float q = 3.0f * (e - Bd / 2.0f);
    const float K = 6.0f * kModularRatioRectangular * at * (e + Bd / 2.0f - du) / b;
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
    r.PrimeMark = IsDiagonalBox(in.ColumnType) ? QStringLiteral("'") : QString();
    r.DirPrimeSuffix = in.DirSuffix + r.PrimeMark;
    r.N = in.Loads.N;
    // The diagonal column checks its diagonal strip with the whole moment: the moment's worst direction
    // on a square base lies along the diagonal, and half of it would leave the other half unresisted.
    r.M = in.Loads.M;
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
    r.Ratio = Rounded(Utilisation(r.σt, r.ft), 2);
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
    if (IsDiagonalBox(ws.ColumnType)) {
        in.Bd = ws.DiagonalPlateLength;
        in.Bw = ws.DiagonalPlateWidth;
        in.du = ws.CornerArm;
        in.nt = ws.EffectiveTensionBolts;
    } else {
        in.Bd = ws.PlateLength;
        in.Bw = ws.PlateWidth;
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

}  // namespace quorvel
