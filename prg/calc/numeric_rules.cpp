#include "prg/calc/numeric_rules.h"

#include <cmath>
#include <stdexcept>

namespace quorvel {

float RoundTo(float x, std::int16_t digits)
{
    // 10^digits is a 16-bit Integer: five digits and more do not fit.
    if (digits < 0 || digits > 4)
        throw std::out_of_range("RoundTo takes 0 to 4 decimals");
    std::int16_t p = 1;
    for (std::int16_t i = 0; i < digits; ++i)
        p = static_cast<std::int16_t>(p * 10);
    const float scaled = x * static_cast<float>(p);
    return static_cast<float>(std::floor(static_cast<double>(scaled) + 0.5) / p);
}

}  // namespace quorvel
