#include "prg/calc/bolt_circle.h"

#include <cmath>

#include "prg/calc/numeric_rules.h"

namespace quorvel {

BoltCircle ResolveBoltCircle(float pipeD, float a, std::int16_t boltCount)
{
    const std::int16_t n = boltCount;
    BoltCircle c;
    // A case without bolts has no pitch; leave the angle 0 rather than divide by zero.
    c.PitchAngle = n != 0 ? static_cast<float>((360.0 / n) * (kPi / 180.0)) : 0.0f;
    c.Radius = pipeD / 2.0f + a;
    const float theta = c.PitchAngle;
    const float rb = c.Radius;

    float s = 0;
    if (n % 2 == 0) {
        // Bolts 0 … n/2 from the neutral line: the two on it have no lever arm, bolt k stands
        // Rb·sin(kθ) from it.
        c.TensionBolts = static_cast<std::int16_t>((n + 2) / 2);
        for (int k = 1; k <= n / 2 - 1; ++k)
            s = static_cast<float>(s + rb * std::sin(static_cast<double>(static_cast<float>(k) * theta)));
    } else {
        const std::int16_t m = static_cast<std::int16_t>((n - 1) / 2);
        c.TensionBolts = m;
        const float phi0 = static_cast<float>((((m + 1) * 360.0 / n) - 180.0) / 2.0 * (kPi / 180.0));
        for (int k = 1; k <= m / 2; ++k)
            s = static_cast<float>(s + 2.0f * rb * std::sin(static_cast<double>(static_cast<float>(k) * theta - phi0)));
        // An odd m has a bolt on the axis of bending, a full radius from the centre.
        if (m % 2 != 0)
            s += rb;
    }
    const std::int16_t m = c.TensionBolts;
    // With no tension-side bolt there is no centroid: dt becomes 0 instead of 0 / 0.
    const float centroid = m != 0 ? s / static_cast<float>(m) : 0.0f;
    c.Centroid = static_cast<float>(std::floor(static_cast<double>(centroid) + 0.5));
    return c;
}

}  // namespace quorvel
