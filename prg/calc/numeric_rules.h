// Rounding rules and the constant π shared by the design checks.
#pragma once

#include <cstdint>

namespace quorvel {

// π as the calculation writes it, to ten decimals; every check takes this value.
inline constexpr double kPi = 3.1415926535;

// Rounds half up at `digits` decimals (0..4): Int(x × 10^digits + 0.5) / 10^digits with Int the floor,
// so 2.25 gives 2.3 and −2.25 gives −2.2. The product is a Single, the half is added in double.
// Throws std::out_of_range for digits outside 0..4.
float RoundTo(float x, std::int16_t digits);

}  // namespace quorvel
