// Rotational stiffness of the exposed column base, Kbs = E·nt·Ab·(dt + dc)² / (2·lb) / 1000 in kN·m/rad,
// as the full report computes it (from the case working set) and as the stiffness list computes it
// (from the case grid's numbers). The two round differently: the report half up, the list down.
#pragma once

#include <cstdint>

#include "prg/calc/case_data.h"

namespace quorvel {

// Everything the report's Kbs block prints, with the branch taken.
struct RotationalStiffnessResult {
    bool Diagonal = false;  // pattern 11: one effective bolt, dt' as the lever arm, times √2
    float E = 0;
    std::int16_t n = 0;  // tension-side bolts in the formula
    float Ab = 0;
    float l1 = 0;  // dt, or dt' for pattern 11
    float dc = 0;
    float lb = 0;
    double P = 0;                    // E × n × Ab
    double Unrounded = 0;            // Kbs before it is stored as a Single and rounded
    float Kbs = 0;                   // rounded half up to a whole number
    bool LengthNotPositive = false;  // lb ≤ 0: Kbs is 0, as the list shows it
};

// The full report's stiffness for the pass that the direction step has resolved.
RotationalStiffnessResult ComputeRotationalStiffness(const CaseWorkingSet& ws);

// The numbers one row of the case grid gives the stiffness list.
struct StiffnessListInput {
    std::int16_t Pattern = 0;
    float Dx = 0;  // pattern 10: the pipe diameter
    float dcx = 0, dcy = 0, dtx = 0, dty = 0;
    float nX = 0;  // the row's ntx, used for both directions of pattern 11; all the bolts of pattern 10
    float φ = 0;
    float lb = 0;
    float E = 0;
    float By = 0;  // pattern 10: a, the pipe's face to the bolt centres
};

// What the list computes for one row: pattern 11 has two stiffnesses (x and y distances) and a diagonal
// size; the other patterns one stiffness. The round column (pattern 10) has no dt of its own in the row:
// like the report it takes the bolt circle's tension-side bolts and their centroid.
struct StiffnessListEntry {
    bool Diagonal = false;
    bool Round = false;
    float RoundDt = 0;                   // pattern 10: the bolt circle's dt
    std::int16_t RoundTensionBolts = 0;  // pattern 10: the bolts counted on the tension side
    float DxPrime = 0;                   // pattern 11: Dx × √2, whole mm
    float Ab = 0;                        // φ² / 4 × π, whole mm²
    float Kbs = 0;                       // rounded down to a whole number
    float Kbsx = 0, Kbsy = 0;
    bool LengthNotPositive = false;
};

StiffnessListEntry ComputeStiffnessListEntry(const StiffnessListInput& in);

// Reads row `row` of the case grid by the leading-number rule: an empty or non-numeric cell gives 0,
// and a pattern that is no 16-bit Integer reads as 0, so no cell stops the list.
StiffnessListInput StiffnessListInputFromRow(const CaseGridView& grid, int row);

}  // namespace quorvel
