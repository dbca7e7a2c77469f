// The round column's base (pattern 10): bending of the circular base plate beyond the pipe under the
// concrete pressure, the plate against yielding before the bolt shanks, and the maximum bending and
// shear strengths of the column base.
#pragma once

#include "prg/calc/case_data.h"
#include "prg/calc/computed_value.h"

namespace quorvel {

// The compression half-angle θn (radians) of the circular concrete zone that carries Nc (kN), found by
// scanning the neutral axis from the plate centre outwards in steps of 0.1 mm.
struct CompressionAngle {
    bool Found = false;  // false when the plate has no scan point (radius below 0.1 mm), is beyond
                         // LargestScannedPlate or no residual could be measured (Fc of 0, a zero plate)
    float x = 0;         // neutral axis from the plate centre, mm
    float ThetaN = 0;
};

CompressionAngle SolveCompressionAngle(float Nc, float plateDiameter, float Fc);

struct RoundBaseInputs {
    float ConcreteBearingStress = 0;  // σc of the concrete check, printed as w
    float Nd = 0;                     // design axial force of the pass, kN
};

struct RoundBasePlate {
    // Plate bending under the concrete pressure.
    float Sd = 0;  // projection beyond the pipe: a + dtl, mm
    Computed w;    // σc, N/mm²
    Computed bM1;  // kN·m
    float t = 0;
    float bFy = 0;         // plate short-term allowable bending stress
    float Zy1 = 0;         // t² / 6, mm³
    float bMy1 = 0;        // kN·m
    bool Passed1 = false;  // bMy > bM
    // The plate does not yield before the bolt shanks.
    float a = 0;
    float b = 0;    // 2a
    float Ab = 0;   // bolt shank area, mm²
    float ft = 0;   // bolt short-term allowable tension
    float P = 0;    // kN
    float bM2 = 0;  // kN·m
    float Zy2 = 0;  // t²·b / 6
    float bMy2 = 0;
    bool Passed2 = false;
};

struct RoundBaseStrength {
    float N = 0;         // axial force at maximum strength, kN
    std::int16_t m = 0;  // tension-side bolts
    float Abe = 0;       // bolt area of the Tu formula, whole mm²
    float Fby = 0;       // bolt design strength
    float Tu = 0;        // kN
    float Nc = 0;        // kN
    CompressionAngle Angle;
    Computed ThetaDegrees;
    float Fc = 0;
    float r = 0;  // plate radius, mm
    Computed C;   // sin θn − sin 3θn / 3
    float dt = 0;
    Computed Mu;          // kN·m
    float Qfu = 0;        // kN
    std::int16_t nc = 0;  // compression-side bolts
    float Ab = 0;
    float ft = 0;
    float Qbu = 0;
    float Qu = 0;
};

struct RoundBaseResult {
    RoundBasePlate Plate;
    RoundBaseStrength Strength;
};

RoundBaseResult ComputeRoundBase(const CaseWorkingSet& ws, const RoundBaseInputs& in);

}  // namespace quorvel
