#include "platform/text/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform::text::detail {
namespace {

void stripTrailingZeros(DecimalDigits& number)
{
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    if (number.digits.empty())
        number.pointPos = 0;
}

}  // namespace

DecimalDigits toDecimalDigits(double value, int significant)
{
    DecimalDigits result;
    if (value == 0.0 || !std::isfinite(value))
        return result;
    result.negative = value < 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    // buffer reads d.ddddde±XX
    for (const char* p = buffer; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            result.digits.push_back(*p);
    const char* e = buffer;
    while (*e != 'e')
        ++e;
    result.pointPos = std::atoi(e + 1) + 1;
    stripTrailingZeros(result);
    return result;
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
