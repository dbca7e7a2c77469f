#include "platform/text/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::text::detail {
namespace {

void stripTrailingZeros(DecimalDigits& number)
{
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    if (number.digits.empty())
        number.pointPos = 0;
}

// The digits of to_chars's scientific form d.ddddde±XX.
DecimalDigits fromScientific(const char* begin, const char* end, bool negative)
{
    DecimalDigits result;
    result.negative = negative;
    const char* e = begin;
    for (; e != end && *e != 'e'; ++e)
        if (*e >= '0' && *e <= '9')
            result.digits.push_back(*e);
    int exponent = 0;
    if (e != end)
        std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    result.pointPos = exponent + 1;
    stripTrailingZeros(result);
    return result;
}

// The digits read as a number the way a typed text is read: a Double, then stored as a Single.
float readAsSingle(const DecimalDigits& number)
{
    const std::string text = number.digits + "e" + std::to_string(number.pointPos - static_cast<int>(number.digits.size()));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(number.negative ? -value : value);
}

}  // namespace

DecimalDigits toDecimalDigits(double value, int significant)
{
    if (value == 0.0 || !std::isfinite(value))
        return {};
    // The exactly rounded digits of the binary value (ties to even), as printf's %.*e gives them, in a
    // fraction of its time: d.ddddde±XX.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific, std::max(significant, 1) - 1);
    // A precision the buffer cannot hold (or none at all) has no digits to give; they must not pass for a zero.
    if (significant < 1 || error != std::errc())
        throw std::invalid_argument("cannot give " + std::to_string(significant) + " significant digits");
    return fromScientific(buffer, end, value < 0.0);
}

DecimalDigits toRoundTripDigits(float value)
{
    if (value == 0.0f || !std::isfinite(value))
        return {};
    char buffer[64];
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    DecimalDigits number = fromScientific(buffer, shortest.ptr, value < 0.0f);
    // Read through a Double, the shortest digits of a rare Single (7.038531e-26) fall on the midpoint of two
    // Singles and round to the other one; nine digits always read back.
    for (int significant = static_cast<int>(number.digits.size()) + 1; readAsSingle(number) != value && significant <= 9;
         ++significant)
        number = toDecimalDigits(value, significant);
    return number;
}

void roundToDecimals(DecimalDigits& number, int decimals)
{
    const int keep = number.pointPos + decimals;
    if (keep >= static_cast<int>(number.digits.size()))
        return;
    if (keep < 0) {
        number.digits.clear();
        number.pointPos = 0;
        return;
    }
    const bool up = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.digits[i] == '9') {
            number.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++number.digits[i];
        } else {
            number.digits.insert(number.digits.begin(), '1');
            ++number.pointPos;
        }
    }
    stripTrailingZeros(number);
}

std::string integerDigits(const DecimalDigits& number)
{
    if (number.pointPos <= 0)
        return {};
    std::string out = number.digits.substr(0, static_cast<size_t>(number.pointPos));
    out.resize(static_cast<size_t>(number.pointPos), '0');
    return out;
}

std::string fractionDigits(const DecimalDigits& number)
{
    const int size = static_cast<int>(number.digits.size());
    if (size <= number.pointPos)
        return {};
    if (number.pointPos >= 0)
        return number.digits.substr(static_cast<size_t>(number.pointPos));
    return std::string(static_cast<size_t>(-number.pointPos), '0') + number.digits;
}

}  // namespace platform::text::detail
