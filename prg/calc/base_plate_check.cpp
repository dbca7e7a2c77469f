#include "prg/calc/base_plate_check.h"

#include "prg/calc/numeric_rules.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

PlateCompressionSide CompressionSide(const CaseWorkingSet& ws, const PlatePanelCoefficient& panel, float sigmaC)
{
    PlateCompressionSide c;
    c.Panel = panel;
    const bool longerX = panel.Lx > panel.Ly;
    if (IsCantilever(panel)) {
        // A cantilever spans its reach Ly from the fixed face, however narrow that face is.
        c.L = panel.Ly;
    } else {
        c.L = longerX ? panel.Ly : panel.Lx;
        if (panel.Defined)
            c.Lambda = longerX ? Quotient(panel.Lx, panel.Ly) : Quotient(panel.Ly, panel.Lx);
    }
    c.SigmaC = Known(sigmaC);
    c.t = ws.t;
    c.BPFt = ws.BPFt;
    if (panel.Defined && c.SigmaC) {
        // σc × β is formed first, in single precision; L² is a double square.
        const float load = *c.SigmaC * panel.beta;
        c.Mmax = Rounded(Known(static_cast<double>(load) * c.L * c.L), 0);
    }
    c.Z = Rounded(Known(static_cast<double>(ws.t) * ws.t / 6.0), 0);
    c.SigmaB = Rounded(Quotient(c.Mmax, c.Z), 0);
    c.Fb1 = Rounded(Known(static_cast<double>(ws.BPFt) * 1.5 / 1.3), 0);
    c.Ratio = Rounded(Utilisation(c.SigmaB, c.Fb1), 2);
    c.Passed = c.Ratio && *c.Ratio < 1.0f;
    return c;
}

PlateTensionSide TensionSide(const CaseWorkingSet& ws, std::int16_t dir, Computed fb1)
{
    PlateTensionSide s;
    s.Ab = ws.Ab;
    s.ABSFt = ws.ABSFt;
    s.Diagonal = IsDiagonalBox(ws.ColumnType);
    if (s.Diagonal) {
        // Along the diagonal the column's face stands D/2 from its centre, and the bolt dt' from it.
        s.dtPrime = ws.dtPrime;
        s.D = ws.D[dir];
        s.g = RoundTo(s.dtPrime - s.D / 2.0f, 1);
    } else {
        s.g = ws.CurrentDt - ws.CurrentDc;
    }
    s.NoLever = !(s.g > 0.0f);
    if (s.NoLever)
        return s;
    s.P = RoundTo(ws.Ab * ws.ABSFt, 0);
    s.M = s.P * s.g;
    s.BoltDia = ws.BoltDia;
    s.B = RoundTo(2.0f * s.g + ws.BoltDia, 0);
    s.Z = Known(static_cast<double>(s.B) * ws.t * ws.t / 6.0);
    s.SigmaB = Rounded(Quotient(s.M, s.Z), 0);
    s.Ratio = Rounded(Utilisation(s.SigmaB, fb1), 2);
    s.Passed = s.Ratio && *s.Ratio < 1.0f;
    return s;
}

}  // namespace

BasePlateCheckResult ComputeBasePlateCheck(const PlateCoefficientTables& tables, const CaseWorkingSet& ws,
                                           std::int16_t dir, const BasePlateLoads& loads)
{
    BasePlateCheckResult r;
    const int d = dir;
    const int o = 1 - dir;
    const PlatePanelCoefficient panel = SelectPlatePanelCoefficient(tables, ws.ColumnType, ws.D[d], ws.D[o],
                                                                    ws.PlateLength, ws.PlateWidth, ws.CornerLength);
    if (!panel.Set)
        return r;
    r.Checked = true;
    r.Compression = CompressionSide(ws, panel, loads.ConcreteBearingStress);
    r.TensionSide = loads.NoTensionLimit < loads.e;
    if (r.TensionSide)
        r.Tension = TensionSide(ws, dir, r.Compression.Fb1);
    return r;
}

}  // namespace quorvel
