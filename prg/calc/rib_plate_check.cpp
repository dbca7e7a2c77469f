#include "prg/calc/rib_plate_check.h"

#include <algorithm>

#include "prg/calc/numeric_rules.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

// Tributary lengths of one rib by pattern; false for patterns without ribs.
bool TributaryLengths(const CaseWorkingSet& ws, std::int16_t dir, float& bpx, float& bpy)
{
    const float Dd = ws.D[dir];
    const float Do = ws.D[1 - dir];
    const float along = (ws.PlateLength - Dd) / 2.0f;
    switch (ws.ColumnType) {
    case pattern::Typ1:
        bpx = Dd / 2.0f;
        bpy = Do / 2.0f;
        return true;
    case pattern::Typ2_1:
        bpx = Do / 2.0f;
        bpy = along;
        return true;
    case pattern::Typ2_2:
    case pattern::Typ4_2:
        bpx = std::max(Do / 2.0f, Do / 4.0f + (ws.PlateWidth - Do) / 2.0f);
        bpy = along;
        return true;
    case pattern::Typ3_1:
    case pattern::Typ4_1:
    case pattern::Typ5:
        bpx = ws.PlateWidth / 2.0f;
        bpy = along;
        return true;
    default: return false;
    }
}

}  // namespace

Computed EffectiveWeldLength(float h, float S) { return Rounded(Known(h - 2.0f * S), 1); }

RibPlateCheckResult ComputeRibPlateCheck(const CaseWorkingSet& ws, std::int16_t dir, float concreteBearingStress)
{
    RibPlateCheckResult r;
    if (!(ws.Ribh > 0 && ws.Ribt > 0) || !TributaryLengths(ws, dir, r.Bpx, r.Bpy))
        return r;
    r.Checked = true;
    r.h = ws.Ribh;
    r.t = ws.Ribt;
    r.b = ws.Ribb;
    r.S = ws.RibS;
    r.fs = ws.BPSFs;
    r.SigmaC = Known(concreteBearingStress);
    if (r.SigmaC)
        r.P = Rounded(Known(r.Bpx * r.Bpy * *r.SigmaC), 0);
    r.Tau = Rounded(Quotient(r.P, Known(r.h * r.t)), 0);
    r.ShearRatio = Rounded(Utilisation(r.Tau, r.fs), 2);
    // The shear verdict compares τ itself with fs, not the printed ratio.
    r.ShearPassed = r.ShearRatio && *r.Tau < r.fs;
    r.WidthRatio = Rounded(Utilisation(r.b, r.t), 1);
    r.WidthPassed = r.WidthRatio && *r.WidthRatio < 16.0f;
    r.L = EffectiveWeldLength(r.h, r.S);
    if (r.L)
        r.ThroatArea = Rounded(Known(r.S * 0.7 * 2.0 * *r.L), 1);
    // A weld without length carries nothing: σs is undefined rather than negative.
    if (r.ThroatArea && *r.ThroatArea > 0)
        r.SigmaS = Rounded(Quotient(r.P, r.ThroatArea), 1);
    r.WeldRatio = Rounded(Utilisation(r.SigmaS, r.fs), 2);
    r.WeldPassed = r.WeldRatio && *r.WeldRatio < 1.0f;
    return r;
}

}  // namespace quorvel
