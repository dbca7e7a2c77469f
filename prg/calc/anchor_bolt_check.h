// Anchor-bolt tension of a rectangular base plate (patterns 1–9 and the diagonal pattern 11): the
// eccentricity of the axial force against the kern and no-tension limits, and when the bolts are in
// tension the neutral-axis depth, the bolt tension and the bolt stress ratio.
#pragma once

#include <QString>
#include <cstdint>

#include "prg/calc/case_data.h"
#include "prg/calc/check_state.h"
#include "prg/calc/computed_value.h"

namespace quorvel {

// What the check takes, by pattern as the report run passes it (patterns 1–9 / 11):
// Bd the plate size in the direction (B' along the diagonal), Bw across it (b), du the plate edge to the
// tension bolts (du' = CornerArm; the check measures the bolts from the plate edge, not from the column
// centre), nt the tension-side bolt count (1), Ab the bolt area, F the bolt design strength, ft its
// short-term allowable tension.
struct AnchorBoltInputs {
    std::int16_t ColumnType = 0;
    std::int16_t LoadSet = DesignLoadSet;
    LoadTriple Loads;  // of the load set, taken whole along pattern 11's diagonal
    QString DirSuffix;
    float Bd = 0, Bw = 0, du = 0;
    std::int16_t nt = 0;
    float Ab = 0, F = 0, ft = 0;
};

// The case line's branch: where e stands against the limits.
enum class EccentricityBranch {
    WithinKern,     // e ≤ B/6: the plate is in full compression
    NoBoltTension,  // B/6 < e ≤ B/6 + du/3: partial compression, the bolts carry nothing
    BoltTension,    // B/6 + du/3 < e
};

struct AnchorBoltResult {
    AnchorBoltInputs In;
    QString PrimeMark;       // "'" for pattern 11
    QString DirPrimeSuffix;  // DirSuffix & PrimeMark
    float N = 0, M = 0;      // of the load set, pattern 11's whole moment too
    float e = 0;             // whole mm; 0 when N = 0
    float KernLimit = 0, NoTensionLimit = 0;
    EccentricityBranch Branch = EccentricityBranch::WithinKern;

    // Bolt tension only.
    Computed Xn;          // neutral-axis depth, whole mm; undefined when the cubic has no root in (0, Bd]
    Computed Z;           // total bolt tension, kN
    Computed T;           // tension of one bolt, kN
    float Ab = 0;         // the bolt area used: load set 2 takes 0.8·Ab, whole mm²
    float ft = 0;         // the allowable used: load set 2 takes F
    Computed σt;          // bolt stress, whole N/mm²
    Computed Ratio;       // σt / ft, two decimals
    bool Passed = false;  // ratio < 1

    bool InTension() const { return Branch == EccentricityBranch::BoltTension; }
};

// x³ + q·x² − K·(c − x), the powers in double precision, returned as a Single.
float NeutralAxisCubic(float x, float q, float K, float c);

// The neutral-axis depth of the rectangular plate: the cubic's root bracketed with steps of 1, 0.1,
// 0.01 and 0.001 mm and the midpoint of the last bracket returned. The scan runs over (0, Bd]: a depth
// outside the plate means nothing, and without a bound the scan would not end when the cubic has no
// root there (bad input). Nothing is returned then, nor for a plate beyond LargestScannedPlate.
Computed SolveNeutralAxisCubic(float e, float Bd, float b, float du, std::int16_t nt, float Ab);

AnchorBoltResult CheckAnchorBoltTension(const AnchorBoltInputs& in);

// The arguments of the report run for the pass that the direction step resolved (patterns 1–9, 11).
AnchorBoltInputs AnchorBoltInputsFor(const CaseWorkingSet& ws, const QString& dirSuffix, std::int16_t loadSet,
                                     const LoadTriple& loads);

// e, the limits, the prime marks, and under tension Xn and Z, for the checks after this one.
void StoreAnchorBoltResult(const AnchorBoltResult& r, CheckState& s);

}  // namespace quorvel
