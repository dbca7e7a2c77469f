// The round column base (pattern 10): the neutral axis of the circular base plate found by a scan, the
// total anchor-bolt tension at that depth, and the yield strength of the tension-side bolts against it.
#pragma once

#include <QString>
#include <cstdint>

#include "prg/calc/case_data.h"
#include "prg/calc/check_state.h"
#include "prg/calc/computed_value.h"

namespace quorvel {

// The depth the scan retained, with the compression-zone angle there and the plate's lever arms.
struct CircularNeutralAxis {
    bool Found = false;  // false when no x requires a positive depth, the input is degenerate or the plate is
                         // beyond LargestScannedPlate (or not a number); Xn is 0 then
    float Xn = 0;
    float ThetaN = 0, CosThetaN = 0, SinThetaN = 0;
    float dPrime = 0;  // tension-bolt centroid to the plate edge
    float d = 0;       // compression edge to the tension-bolt centroid
};

// Printed with the NG verdict in place of Xn when the scan found no depth.
inline const QString NeutralAxisNotFoundText = QStringLiteral("中立軸位置 Xn が求まりません");

// Scans depths x = 0, 1, 2 … mm below 2r (r the plate radius) for the one whose equilibrium depth
// r + In/Sn − e agrees best with x (modular ratio 14); only a positive required depth is a candidate.
// D the pipe diameter, By the pipe face to the bolt circle, a the bolt circle to the plate edge, n the
// total bolt count, dt the column centre to the tension-bolt centroid.
CircularNeutralAxis SolveNeutralAxisCircular(float D, float By, float a, float Ab, std::int16_t n, float dt, float e);

struct CircularBoltInputs {
    LoadTriple Loads;  // load set 1
    float D = 0;       // pipe diameter
    float By = 0;      // pipe face to the bolt circle (field By, the working set's a)
    float a = 0;       // bolt circle to the plate edge (the working set's dtl)
    float dt = 0;
    float Ab = 0;
    float F = 0;  // bolt design strength Fby
    float BoltDia = 0;
    std::int16_t n = 0;     // bolts on the circle
    std::int16_t ABLn = 0;  // bolts counted on the tension side
};

struct CircularBoltResult {
    CircularBoltInputs In;
    float RR = 0, r = 0;  // plate diameter and radius
    float N = 0, M = 0, e = 0;
    float dPrimePrint = 0, dPrint = 0;  // d' = RR/2 − dt and d = RR − d', as printed
    CircularNeutralAxis Axis;
    Computed XnCircular;  // whole mm
    Computed Snc, Inc;    // first and second moment of the compression zone about the neutral axis
    Computed TCircular;   // total bolt tension, kN
    float A = 0;          // bolt area of the yield strength, whole mm²
    float aPy = 0;        // yield strength of the tension-side bolts, kN
    bool Passed = false;  // aPy ≥ T
};

CircularBoltResult CheckCircularBoltTension(const CircularBoltInputs& in);

// The report run's arguments for the pass.
CircularBoltInputs CircularBoltInputsFor(const CaseWorkingSet& ws, const LoadTriple& loads);

// e, the neutral axis and the values that the circular concrete check reads.
void StoreCircularBoltResult(const CircularBoltResult& r, CheckState& s);

}  // namespace quorvel
