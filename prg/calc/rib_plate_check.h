// The vertical rib plates on the base plate: shear from the concrete pressure under a rib's tributary
// area, the rib's width-to-thickness ratio, and the fillet welds that carry the same force.
#pragma once

#include "prg/calc/case_data.h"
#include "prg/calc/computed_value.h"

namespace quorvel {

struct RibPlateCheckResult {
    // False for patterns 2, 5, 10, 11 (and unknown ones) and when the rib has no height or thickness.
    bool Checked = false;
    float Bpx = 0, Bpy = 0;            // tributary lengths, mm
    Computed SigmaC;                   // concrete bearing stress, N/mm²
    float h = 0, t = 0, b = 0, S = 0;  // rib height, thickness, width; weld size (mm)
    float fs = 0;                      // allowable shear stress of the plate steel, N/mm²
    Computed P;                        // N
    Computed Tau;                      // N/mm²
    Computed ShearRatio;               // τ / fs
    bool ShearPassed = false;          // τ < fs
    Computed WidthRatio;               // b / t
    bool WidthPassed = false;          // b/t < 16
    Computed L;                        // effective weld length h − 2S
    Computed ThroatArea;               // ΣaL = 0.7S × 2L, mm²
    Computed SigmaS;                   // weld stress; undefined when ΣaL is 0 or below (no weld length)
    Computed WeldRatio;                // σs / fs
    bool WeldPassed = false;
};

// The effective length h − 2S of a rib's fillet welds as the check takes it, to 0.1 mm; undefined past the
// range of a Single.
Computed EffectiveWeldLength(float h, float S);

RibPlateCheckResult ComputeRibPlateCheck(const CaseWorkingSet& ws, std::int16_t dir, float concreteBearingStress);

}  // namespace quorvel
