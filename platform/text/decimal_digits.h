// A number as decimal digits: the common ground of Str, CStr and Format, which all round in decimal.
#pragma once

#include <string>

namespace platform::text::detail {

// value = (negative ? -1 : 1) × 0.d1d2d3… × 10^pointPos; digits hold no leading or trailing zeros,
// and are empty for zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPos = 0;

    bool isZero() const { return digits.empty(); }
};

// The value rounded to `significant` digits, as the platform's conversion of a Single (7) or a Double (15)
// sees it before any further rounding.
DecimalDigits toDecimalDigits(double value, int significant);

// The fewest digits of a Single that, read as a Double and stored as a Single, give it back: the shortest
// form in all but a few values.
DecimalDigits toRoundTripDigits(float value);

// Rounds half away from zero so that at most `decimals` digits follow the decimal point.
void roundToDecimals(DecimalDigits& number, int decimals);

// The digits before the decimal point ("" when the value is below 1) and after it (no trailing zeros).
std::string integerDigits(const DecimalDigits& number);
std::string fractionDigits(const DecimalDigits& number);

}  // namespace platform::text::detail
