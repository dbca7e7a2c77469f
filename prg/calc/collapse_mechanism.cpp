#include "prg/calc/collapse_mechanism.h"

#include <algorithm>
#include <cmath>

#include "prg/calc/numeric_rules.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

AxialRange RangeOf(float N, float Nu, float Tu)
{
    if (Nu - Tu < N && N <= Nu)
        return AxialRange::R1;
    if (-Tu < N && N <= Nu - Tu)
        return AxialRange::R2;
    if (-2.0f * Tu < N && N <= -Tu)
        return AxialRange::R3;
    return AxialRange::None;
}

float UltimateBending(AxialRange range, float N, float Nu, float Tu, float dt, float Bd)
{
    switch (range) {
    case AxialRange::R1:
        // N·dt·(Nu/N − 1) is dt·(Nu − N); at N = 0 only the second form has a value.
        if (N == 0.0f)
            return dt * Nu / 1000.0f;
        return N * dt * (Nu / N - 1.0f) / 1000.0f;
    case AxialRange::R2: return (Tu * dt + (N + Tu) * Bd * (1.0f - (N + Tu) / Nu) / 2.0f) / 1000.0f;
    case AxialRange::R3: return (N + 2.0f * Tu) * dt / 1000.0f;
    case AxialRange::None: break;
    }
    return NoRangeValue;
}

// √(1 − (T/Tu)²): 1 when the bolts carry no tension (no bolt strength either).
float ShearInteraction(float T, float Tu)
{
    const float ratio = T == 0.0f ? 0.0f : T / Tu;
    return static_cast<float>(std::sqrt(std::max(0.0, 1.0 - std::pow(static_cast<double>(ratio), 2))));
}

void ColumnArea(const CollapseInputs& in, CollapseResult& r)
{
    float A = 0;
    if (IsHSection(in.ColumnType)) {
        // The limit N/Ny < Aw/2A takes the whole web; the ratio printed as Aw/2A carries it over A, so
        // its numerator is half the web.
        const float Af = in.W * in.t2;
        const float web = (in.D - 2.0f * in.t2) * in.t1;
        r.Aw = web / 2.0f;
        A = 2.0f * Af + web;
    } else {
        const float t = in.t1;
        const float c = std::max(t, in.r);
        r.Aw = 2.0f * (in.D - 2.0f * c) * t;  // the two webs, their straight part
        // Four walls of thickness t round the D × W outline, less what the rounded corners take: each corner
        // keeps a quarter ring of radii R and R − t (a sharp inner corner once R ≤ t) where the square
        // corner would hold R² − ri².
        const double R = in.r;
        const double ri = std::max(R - t, 0.0);
        A = static_cast<float>(2.0 * t * (static_cast<double>(in.D) + in.W - 2.0 * t) -
                               (4.0 - kPi) * (R * R - ri * ri));
    }
    r.A = RoundTo(A, 0);
    r.SectionUnsound = !(r.A > 0) || !in.Zp || !(*in.Zp > 0);
    if (in.F)
        r.Ny = RoundTo(r.A * *in.F / 1000.0f, 0);  // the column's axial yield force
}

// Mpc before it is rounded, kN·cm, by the branch the ratios select.
double ReducedMoment(const CollapseInputs& in, const CollapseResult& r)
{
    const double Mp = in.Mp;
    const double N = r.N;
    switch (r.Branch) {
    case MpcBranch::Full: break;
    case MpcBranch::HReduced: return 1.14 * (1.0f - *r.NNy) * in.Mp;
    case MpcBranch::BoxWebs:
        // The axial force takes a band of both webs about the centre, N/(4·t·F) to each side; the moment
        // that band would carry is lost: N²/(8·t·F) N·mm with N in N.
        return Mp - (N * 1000.0) * (N * 1000.0) / (8.0 * in.t1 * static_cast<double>(*in.F)) / 10000.0;
    case MpcBranch::BoxFlanges:
        // The webs and part of the flanges are spent on the axial force; what the flanges keep acts at the
        // lever D − t between their centres. kN·mm to kN·cm.
        return (static_cast<double>(r.Ny) - N) * (static_cast<double>(in.D) - in.t1) / 2.0 / 10.0;
    }
    return Mp;
}

MpcBranch BranchOf(const CollapseInputs& in, float NNy, float webRatio)
{
    if (IsHSection(in.ColumnType))
        return NNy < webRatio ? MpcBranch::Full : MpcBranch::HReduced;
    if (!(NNy > 0.0f))
        return MpcBranch::Full;
    return NNy <= webRatio ? MpcBranch::BoxWebs : MpcBranch::BoxFlanges;
}

void ReducedPlasticMoment(const CollapseInputs& in, CollapseResult& r)
{
    r.α = in.Policy == 1 ? 1.2f : 1.3f;
    r.N = RoundTo(r.ND, 1);
    r.WebRatio = Rounded(Quotient(r.Aw, r.A), 2);
    if (!in.F || r.SectionUnsound)
        return;  // no squash load, no plastic moment
    r.NNy = Rounded(Quotient(r.N, r.Ny), 2);
    if (!r.NNy || !r.WebRatio)
        return;
    // Every branch's moment reaches zero (or below) once N/Ny is 1: a column already yielding under N has
    // no moment to compare.
    r.Squashed = !(*r.NNy < 1.0f);
    if (r.Squashed)
        return;
    r.Branch = BranchOf(in, *r.NNy, *r.WebRatio);
    r.MpcFormula = RoundTo(static_cast<float>(ReducedMoment(in, r)), 0);
    // No axial force raises the plastic moment; the flange formula can pass it where rounded corners hold
    // much of the section.
    r.Mpc = r.Branch == MpcBranch::BoxFlanges ? std::min(*r.MpcFormula, RoundTo(in.Mp, 0)) : *r.MpcFormula;
    r.αMpc = RoundTo(r.α * *r.Mpc, 0);
}

void UltimateStrengths(const CollapseInputs& in, CollapseResult& r)
{
    r.Nu = RoundTo(static_cast<float>(in.Bd * 0.85 * in.Bw * in.cFc / 1000.0), 1);
    const float boltStrength = static_cast<float>(in.n) * in.Ab * in.ABFt;
    r.Tu = RoundTo(boltStrength / 1000.0f, 1);
    r.Range = RangeOf(r.N, r.Nu, r.Tu);
    r.Mu = RoundTo(UltimateBending(r.Range, r.N, r.Nu, r.Tu, in.dt, in.Bd), 1);
    // Without a plastic moment to compare, full strength is not claimed.
    r.BendingFullStrength = r.Range != AxialRange::None && r.αMpc && !(r.Mu * 100.0f < *r.αMpc);

    r.Su = RoundTo(static_cast<float>(boltStrength / std::sqrt(3.0) / 1000.0), 1);
    switch (r.Range) {
    case AxialRange::R1:
        r.Qfu = static_cast<float>(0.5 * r.N);
        r.Qsu = 2.0f * r.Su;
        break;
    case AxialRange::R2:
        r.Qfu1 = static_cast<float>(0.5 * (r.N + r.Tu));
        r.Qfu2 = static_cast<float>(0.5 * (r.Nu - r.Tu));
        r.TookQfu1 = r.Qfu1 <= r.Qfu2;
        r.Qfu = r.TookQfu1 ? r.Qfu1 : r.Qfu2;
        r.T1 = r.Nu - r.Tu - r.N;
        r.TookT1 = r.T1 <= r.Tu;
        r.T = r.TookT1 ? r.T1 : r.Tu;
        r.Qsu = r.Su * (1.0f + ShearInteraction(r.T, r.Tu));
        break;
    case AxialRange::R3:
        r.T = -r.Tu - r.N;
        r.Qfu = 0.0f;
        r.Qsu = r.Su * ShearInteraction(r.T, r.Tu);
        break;
    case AxialRange::None:
        r.Qfu = NoRangeValue;
        r.Qsu = NoRangeValue;
        break;
    }
    r.Qu = r.Qfu <= r.Qsu ? r.Qsu : r.Qfu;
    // Outside every range the placeholder strengths claim nothing, whatever the loads.
    r.ShearFullStrength = r.Range != AxialRange::None && r.Qu > 2.0f * in.Qd;
}

// The check of one column of the earthquake.
CollapseResult ComputeColumn(const CollapseInputs& in, EarthquakeSide side)
{
    CollapseResult r;
    r.In = in;
    r.Side = side;
    ColumnArea(in, r);
    // The doubled axial force of the column: the earthquake lifts the tension side's, and policy 3 takes
    // the smaller.
    const float twiceNE = 2.0f * std::fabs(in.NE);
    const bool lifted = side == EarthquakeSide::Tension || in.Policy == 3;
    r.ND = lifted ? in.NL - twiceNE : in.NL + twiceNE;
    r.MD = 2.0f * in.Md;
    r.QD = 2.0f * in.Qd;
    if (in.Policy == 3) {
        r.DoubledLoadPulls = !(r.ND > 0.0f);
        return r;
    }
    if (in.Policy != 1 && in.Policy != 2)
        return r;
    ReducedPlasticMoment(in, r);
    UltimateStrengths(in, r);
    r.MuPassed = r.Range != AxialRange::None && r.Mu > r.MD;
    r.QuPassed = r.Range != AxialRange::None && r.Qu > r.QD;
    return r;
}

}  // namespace

bool CollapseChapterApplies(std::int16_t columnType, std::int16_t collapseOutput)
{
    return IsSetSquare(columnType) && collapseOutput == 1;
}

std::vector<CollapseResult> ComputeCollapseChapter(const CollapseInputs& in)
{
    if ((in.Policy != 1 && in.Policy != 2) || in.NE == 0.0f)
        return {ComputeColumn(in, EarthquakeSide::Only)};
    return {ComputeColumn(in, EarthquakeSide::Compression), ComputeColumn(in, EarthquakeSide::Tension)};
}

CollapseInputs CollapseInputsFor(const CaseWorkingSet& ws, std::int16_t dir, Computed Zp, float Mp, const CheckState& s)
{
    const int d = dir;
    const int o = 1 - dir;
    CollapseInputs in;
    in.ColumnType = ws.ColumnType;
    in.Policy = ws.方針;
    in.D = ws.D[d];
    in.W = ws.D[o];
    in.t1 = ws.t1;
    in.t2 = ws.t2;
    in.r = ws.r;
    in.F = ws.F;
    in.GradeName = ws.材種名;
    in.Zp = Zp;
    in.Mp = Mp;
    in.Bd = ws.B[d];
    in.Bw = ws.B[o];
    in.dt = ws.dt[d];
    in.n = ws.TensionBoltCount;
    in.Ab = ws.Ab;
    in.ABFt = ws.ABFt;
    in.cFc = ws.cFc;
    in.NL = ws.NL;
    in.NE = ws.NE[d];
    in.Md = s.Md;
    in.Qd = s.Qd;
    return in;
}

void StoreCollapseResult(const CollapseResult& r, CheckState& s)
{
    if (r.In.Policy < 1 || r.In.Policy > 3)
        return;
    s.ND = r.ND;
    s.MD = r.MD;
    s.QD = r.QD;
}

}  // namespace quorvel
