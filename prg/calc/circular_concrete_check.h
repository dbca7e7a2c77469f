// The round column base (pattern 10): the concrete stress under the circular plate at the neutral axis
// that the bolt check found, against Fcy, and the shear yield strength Qy against the design shear.
#pragma once

#include "prg/calc/check_state.h"
#include "prg/calc/circular_bolt_check.h"
#include "prg/calc/computed_value.h"

namespace quorvel {

struct CircularConcreteInputs {
    float Nd = 0, Qd = 0, e = 0;
    float r = 0;   // plate radius
    float fc = 0;  // Fcy: the case's short-term allowable compression as stored
    // From the bolt check of the same pass; NaN when it could not compute them.
    float XnCircular = 0, Snc = 0, Inc = 0, dCircular = 0, TCircular = 0;
};

struct CircularConcreteResult {
    CircularConcreteInputs In;
    Computed σc;                 // one decimal
    bool BearingPassed = false;  // fc ≥ σc
    Computed Qy;                 // 0.4·(Nd + T), kN
    bool ShearPassed = false;    // Qy ≥ Qd
};

CircularConcreteResult CheckCircularConcreteAndShear(const CircularConcreteInputs& in);

CircularConcreteInputs CircularConcreteInputsFor(const CircularBoltResult& bolt, const CheckState& s, float fc);

// σc for the round base plate's check after this one.
void StoreCircularConcreteResult(const CircularConcreteResult& r, CheckState& s);

}  // namespace quorvel
