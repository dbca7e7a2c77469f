// The anchorage heading, the maximum compressive stress of the foundation concrete under a rectangular
// base plate (patterns 1–9 and 11) and the transfer of the design shear by friction under the plate.
#pragma once

#include <QString>
#include <cstdint>

#include "prg/calc/anchor_bolt_check.h"
#include "prg/calc/check_state.h"
#include "prg/calc/computed_value.h"
#include "prg/calc/report_options.h"

namespace quorvel {

// Whether the shear check is produced: on screen and on paper it follows its own option.
bool ShearCheckShown(const ReportOptions& options);

// Bd, Bw and du as the anchor-bolt check took them; fc the concrete's short-term allowable compression;
// the eccentricity, its limits, Xn and Z as the anchor-bolt check of the same pass left them.
struct ConcreteInputs {
    std::int16_t LoadSet = DesignLoadSet;
    LoadTriple Loads;  // of the load set, taken whole along pattern 11's diagonal
    float Bd = 0, Bw = 0, du = 0;
    float fc = 0;
    float e = 0, KernLimit = 0, NoTensionLimit = 0;
    float Xn = 0;  // NaN when the neutral axis was not found
    float Z = 0;   // NaN when the bolt tension could not be computed
    QString PrimeMark;
    QString DirPrimeSuffix;  // after the shear's symbol: pattern 11 compares with Qdx'
    bool ShearShown = true;
};

struct ConcreteResult {
    ConcreteInputs In;
    EccentricityBranch Branch = EccentricityBranch::WithinKern;
    float N = 0, Q = 0;          // of the load set, pattern 11's whole shear too
    Computed σc;                 // one decimal, N/mm²
    bool BearingPassed = false;  // σc < fc
    Computed Qa;                 // friction capacity 0.4·N (with bolt tension 0.4·(Z + N)), kN
    bool ShearPassed = false;    // Qa > Q
};

ConcreteResult CheckConcreteBearingAndShear(const ConcreteInputs& in);

// The inputs of the pass: the anchor-bolt check's arguments and what it stored.
ConcreteInputs ConcreteInputsFor(const AnchorBoltInputs& bolt, const CheckState& s, float fc, bool shearShown);

// σc for the plates and ribs after this check.
void StoreConcreteResult(const ConcreteResult& r, CheckState& s);

}  // namespace quorvel
