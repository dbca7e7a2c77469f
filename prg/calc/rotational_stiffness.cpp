#include "prg/calc/rotational_stiffness.h"

#include <cmath>

#include "platform/text/val.h"
#include "prg/calc/bolt_circle.h"
#include "prg/calc/numeric_rules.h"
#include "prg/state/case_grid_column.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

const double kSqrt2 = std::sqrt(2.0);

// The list's formula: the product E·n·Ab stays a Single, the square and the divisions are double.
float ListStiffness(float E, float n, float Ab, float dt, float dc, float lb)
{
    const float eNAb = E * n * Ab;
    return static_cast<float>(std::floor(eNAb * std::pow(static_cast<double>(dt + dc), 2) / 2.0 / lb / 1000.0));
}

}  // namespace

RotationalStiffnessResult ComputeRotationalStiffness(const CaseWorkingSet& ws)
{
    RotationalStiffnessResult res;
    res.Diagonal = IsDiagonalBox(ws.ColumnType);
    res.E = ws.E;
    res.n = res.Diagonal ? ws.EffectiveTensionBolts : ws.TensionBoltCount;
    res.Ab = ws.Ab;
    res.l1 = res.Diagonal ? ws.dtPrime : ws.CurrentDt;
    res.dc = ws.CurrentDc;
    res.lb = ws.lb;
    res.P = static_cast<double>(res.E) * res.n * static_cast<double>(res.Ab);
    if (!(res.lb > 0)) {
        // A bolt without length has no stiffness to divide out; report 0 as the list does.
        res.LengthNotPositive = true;
        return res;
    }
    const double arm = static_cast<double>(res.l1) + static_cast<double>(res.dc);
    res.Unrounded = res.P * arm * arm / (2.0 * res.lb) / 1000.0;
    if (res.Diagonal)
        res.Unrounded *= kSqrt2;
    res.Kbs = RoundTo(static_cast<float>(res.Unrounded), 0);
    return res;
}

StiffnessListEntry ComputeStiffnessListEntry(const StiffnessListInput& in)
{
    StiffnessListEntry out;
    out.Diagonal = IsDiagonalBox(in.Pattern);
    if (out.Diagonal)
        out.DxPrime = RoundTo(static_cast<float>(in.Dx * kSqrt2), 0);
    out.Ab = RoundTo(static_cast<float>(std::pow(static_cast<double>(in.φ), 2) / 4.0 * 3.1415926), 0);
    out.Round = IsRoundColumn(in.Pattern);
    if (out.Round) {
        const BoltCircle circle =
            ResolveBoltCircle(in.Dx, in.By, platform::text::CInt(static_cast<double>(in.nX)).value_or(0));
        out.RoundDt = circle.Centroid;
        out.RoundTensionBolts = circle.TensionBolts;
    }
    if (!(in.lb > 0)) {
        out.LengthNotPositive = true;
        return out;
    }
    if (out.Diagonal) {
        out.Kbsx = ListStiffness(in.E, in.nX, out.Ab, in.dtx, in.dcx, in.lb);
        out.Kbsy = ListStiffness(in.E, in.nX, out.Ab, in.dty, in.dcy, in.lb);
    } else if (out.Round) {
        out.Kbs = ListStiffness(in.E, out.RoundTensionBolts, out.Ab, out.RoundDt, in.dcx, in.lb);
    } else {
        out.Kbs = ListStiffness(in.E, in.nX, out.Ab, in.dtx, in.dcx, in.lb);
    }
    return out;
}

StiffnessListInput StiffnessListInputFromRow(const CaseGridView& grid, int row)
{
    namespace column = case_column;
    const auto number = [&](int column) {
        return static_cast<float>(platform::text::Val(grid.TextMatrix(row, column).trimmed()));
    };
    StiffnessListInput in;
    in.Pattern = platform::text::CInt(platform::text::Val(grid.TextMatrix(row, column::ptn).trimmed())).value_or(0);
    in.Dx = number(column::Dx);
    in.By = number(column::By);
    in.dcx = number(column::dcx);
    in.dcy = number(column::dcy);
    in.dtx = number(column::dtx);
    in.dty = number(column::dty);
    in.φ = number(column::φ);
    in.nX = number(column::ntx);
    in.lb = number(column::lb);
    in.E = number(column::Abe);
    return in;
}

}  // namespace quorvel
