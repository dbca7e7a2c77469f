#include "platform/text/number_text.h"

#include "platform/text/decimal_digits.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace platform::text {
namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// The unsigned text of the digits, plain when they need no more than `precision` digits; zeroBeforePoint adds
// CStr's "0." for values below 1.
std::string magnitudeText(const detail::DecimalDigits& number, int precision, bool zeroBeforePoint)
{
    if (number.isZero())
        return "0";
    const int size = static_cast<int>(number.digits.size());
    const bool plain = number.pointPos > 0 ? number.pointPos <= precision : size - number.pointPos <= precision;
    if (plain) {
        std::string integer = detail::integerDigits(number);
        const std::string fraction = detail::fractionDigits(number);
        if (integer.empty() && zeroBeforePoint)
            integer = "0";
        return fraction.empty() ? integer : integer + "." + fraction;
    }
    std::string text(1, number.digits[0]);
    if (size > 1)
        text += "." + number.digits.substr(1);
    const int exponent = number.pointPos - 1;
    std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2)
        exponentDigits.insert(0, "0");
    return text + (exponent < 0 ? "E-" : "E+") + exponentDigits;
}

QString signedText(double value, int precision, bool zeroBeforePoint, bool signBlank)
{
    const std::string magnitude = magnitudeText(detail::toDecimalDigits(value, precision), precision, zeroBeforePoint);
    const char* sign = value < 0.0 ? "-" : (signBlank ? " " : "");
    return QString::fromLatin1(sign) + QString::fromLatin1(magnitude.c_str());
}

QString integerText(std::int32_t value, bool signBlank)
{
    const QString digits = QString::number(value);
    return value >= 0 && signBlank ? QLatin1Char(' ') + digits : digits;
}

}  // namespace

QString Str(float value) { return signedText(value, kSingleDigits, false, true); }
QString Str(double value) { return signedText(value, kDoubleDigits, false, true); }
QString Str(std::int16_t value) { return integerText(value, true); }
QString Str(std::int32_t value) { return integerText(value, true); }

QString CStr(float value) { return signedText(value, kSingleDigits, true, false); }
QString CStr(double value) { return signedText(value, kDoubleDigits, true, false); }
QString CStr(std::int16_t value) { return integerText(value, false); }
QString CStr(std::int32_t value) { return integerText(value, false); }

QString CStrRoundTrip(float value)
{
    const detail::DecimalDigits number = detail::toRoundTripDigits(value);
    const int digits = std::max(kSingleDigits, static_cast<int>(number.digits.size()));
    return QString::fromLatin1(value < 0.0f ? "-" : "") + QString::fromLatin1(magnitudeText(number, digits, true).c_str());
}

QString plainText(float value) { return signedText(value, kSingleDigits, false, false); }
QString plainText(double value) { return signedText(value, kDoubleDigits, false, false); }

}  // namespace platform::text
