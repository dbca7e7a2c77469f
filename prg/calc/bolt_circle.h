// The round column's anchor bolts, evenly spaced on a circle: the bolts counted on the tension side and
// the lever arm of their centroid, for the report and for the stiffness list alike.
#pragma once

#include <cstdint>

namespace quorvel {

struct BoltCircle {
    float PitchAngle = 0;           // radians between neighbouring bolts
    float Radius = 0;               // Rb = D / 2 + a
    std::int16_t TensionBolts = 0;  // m: the bolts the checks count on the tension side
    float Centroid = 0;             // dt: column centre to the centroid of those m bolts, whole mm
};

// The bolt circle of `boltCount` bolts at distance `a` outside a pipe of diameter `pipeD`. An even count
// takes the n/2 + 1 bolts from one bolt on the neutral line round to the opposite one, each counted once;
// an odd count the (n − 1) / 2 bolts of the tension half.
BoltCircle ResolveBoltCircle(float pipeD, float a, std::int16_t boltCount);

}  // namespace quorvel
