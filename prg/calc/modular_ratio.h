// The ratio n of the anchor bolts' Young's modulus to the foundation concrete's, as each neutral-axis
// solver takes it. The input block prints the one its case's solver uses.
#pragma once

#include <cstdint>

#include "prg/state/column_base_pattern.h"

namespace quorvel {

inline constexpr float kModularRatioRectangular = 15.0f;  // the cubic of the rectangular plate
inline constexpr float kModularRatioCircular = 14.0f;     // the scan of the circular plate

inline float ModularRatioOf(std::int16_t columnType)
{
    return IsRoundColumn(columnType) ? kModularRatioCircular : kModularRatioRectangular;
}

}  // namespace quorvel
