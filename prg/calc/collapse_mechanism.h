// The safety of the column base at the collapse mechanism (H and box columns, patterns 1–9), by the
// case's design policy: policies 1 and 2 check the full-strength connection (the base's ultimate bending
// and shear strengths against the column's reduced plastic moment and twice the design shear) and then
// the ultimate strengths against twice the horizontal-load stresses; policy 3 doubles the design stresses
// for a second run of the anchor-bolt and concrete checks.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "prg/calc/case_data.h"
#include "prg/calc/check_state.h"
#include "prg/calc/computed_value.h"

namespace quorvel {

// Mu, Qfu and Qsu when none of the axial-force ranges applies.
inline constexpr float NoRangeValue = -9999.0f;

struct CollapseInputs {
    std::int16_t ColumnType = 0;
    std::int16_t Policy = 0;  // 方針
    float D = 0, W = 0;       // column depth in the direction and width across it
    float t1 = 0, t2 = 0, r = 0;
    std::optional<float> F;  // column steel; none for a grade outside the table
    QString GradeName;       // 材種名, for the line that says F is unknown
    Computed Zp = 0.0f;      // cm³; none when the section's formula has no value for its sizes
    float Mp = 0;            // kN·cm
    float Bd = 0, Bw = 0;    // base plate along and across the direction
    float dt = 0;
    std::int16_t n = 0;  // tension-side bolts
    float Ab = 0, ABFt = 0, cFc = 0;
    float NL = 0, NE = 0, Md = 0, Qd = 0;
};

// Which formula of the base's ultimate strength the axial force N selects.
enum class AxialRange {
    R1,    // Nu − Tu < N ≤ Nu
    R2,    // −Tu < N ≤ Nu − Tu
    R3,    // −2Tu < N ≤ −Tu
    None,  // N ≤ −2Tu or N > Nu: Mu, Qfu and Qsu are −9999
};

// Which column of the earthquake a block of the chapter checks. The seismic axial force NE is a variation
// either way: the column it presses takes N = NL + 2|NE|, the one it lifts N = NL − 2|NE|. Without NE the
// two are one column.
enum class EarthquakeSide {
    Only,         // NE = 0 (or policy 3): N = NL
    Compression,  // 圧縮側柱: N = NL + 2|NE|
    Tension,      // 引張側柱: N = NL − 2|NE|
};

// How the column's plastic moment is reduced for its axial force.
enum class MpcBranch {
    Full,        // H: N/Ny < Aw/2A; box: N/Ny ≦ 0
    HReduced,    // H: N/Ny ≧ Aw/2A, Mpc = 1.14·(1 − N/Ny)·Mp
    BoxWebs,     // box: 0 < N/Ny ≦ Aw/A, the axial force within the two webs: Mpc = Mp − N²/(8·t·F)
    BoxFlanges,  // box: N/Ny > Aw/A, into the flanges: Mpc = (Ny − N)·(D − t)/2, at most Mp
};

struct CollapseResult {
    CollapseInputs In;
    EarthquakeSide Side = EarthquakeSide::Only;
    float A = 0, Aw = 0, Ny = 0;  // column area and web term (mm²; H: half the web, box: both webs), squash
                                  // load A·F (kN; 0 and never printed when F is unknown)
    // An area or plastic modulus not above zero (or none): the column has no plastic moment to compare,
    // and nothing of it is printed as a number.
    bool SectionUnsound = false;

    // Policy 3, and the second pass of policies 1 and 2: the doubled stresses.
    float ND = 0, MD = 0, QD = 0;
    // Policy 3 with ND ≤ 0: the doubled stresses pull the column base (or leave no axial force, where
    // the eccentricity MD/ND has no value), which the checks do not cover.
    bool DoubledLoadPulls = false;

    // Policies 1 and 2.
    float α = 0;
    float N = 0;        // NL ± 2|NE| by the side, one decimal
    Computed NNy;       // N/Ny, two decimals; none when F is unknown
    Computed WebRatio;  // two decimals: H Aw/2A, box Aw/A
    MpcBranch Branch = MpcBranch::Full;
    bool Squashed = false;  // N/Ny ≧ 1: the axial force alone yields the column; no Mpc is left
    Computed MpcFormula;    // kN·cm, whole: the branch's formula before Mpc is held to Mp
    Computed Mpc, αMpc;     // kN·cm, whole; none when F is unknown or the column is squashed
    float Nu = 0, Tu = 0;   // ultimate compression of the concrete and tension of the bolts, kN
    AxialRange Range = AxialRange::None;
    float Mu = NoRangeValue;           // kN·m, one decimal
    bool BendingFullStrength = false;  // Mu × 100 ≥ α·Mpc
    float Su = 0;
    float Qfu = 0, Qfu1 = 0, Qfu2 = 0;
    bool TookQfu1 = false;
    float T1 = 0, T = 0;
    bool TookT1 = false;
    float Qsu = 0, Qu = 0;
    bool ShearFullStrength = false;  // Qu > 2·Qd
    bool MuPassed = false;           // Mu > MD
    bool QuPassed = false;           // Qu > QD

    // The flange branch's formula exceeded Mp (a box whose rounded corners hold much of its section).
    bool MpcHeldToMp() const { return MpcFormula && Mpc && *MpcFormula != *Mpc; }
};

// Whether the chapter is produced for the case: patterns 1–9 with the collapse output on.
bool CollapseChapterApplies(std::int16_t columnType, std::int16_t collapseOutput);

// The chapter's checks, a column each: under policies 1 and 2 with NE ≠ 0 the compression-side column,
// then the tension-side one; otherwise one. Policy 3 takes no side: its doubled axial force is
// NL − 2|NE|, the smaller.
std::vector<CollapseResult> ComputeCollapseChapter(const CollapseInputs& in);

// The case's values for the pass direction dir.
CollapseInputs CollapseInputsFor(const CaseWorkingSet& ws, std::int16_t dir, Computed Zp, float Mp,
                                 const CheckState& s);

// The doubled stresses for the load-set-2 checks (policy 3, or the second pass of policies 1 and 2; of
// two columns the first).
void StoreCollapseResult(const CollapseResult& r, CheckState& s);

}  // namespace quorvel
