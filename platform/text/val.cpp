#include "platform/text/val.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform::text {
namespace {

bool isSkipped(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Characters of the text with the skipped ones removed, as far as they are ASCII (a number never
// goes past the first other character).
std::string compacted(const QString& text)
{
    std::string out;
    for (QChar c : text) {
        if (isSkipped(c))
            continue;
        if (c.unicode() >= 0x80)
            break;
        out.push_back(static_cast<char>(c.unicode()));
    }
    return out;
}

std::optional<double> radixNumber(const std::string& s, size_t start, int radix)
{
    std::uint64_t value = 0;
    size_t i = start;
    for (; i < s.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    if (value <= 0xFFFF)
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Whether a number out of a Double's range is out of it at the small end: its decimal exponent is negative.
bool isTiny(const std::string& number)
{
    const size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    const long exponent = e == std::string::npos ? 0 : std::strtol(number.c_str() + e + 1, nullptr, 10);
    long magnitude = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (char c : mantissa) {
        if (c == '.') {
            afterPoint = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (c != '0')
                seenNonZero = true;
            if (!afterPoint && seenNonZero)
                ++magnitude;
            else if (afterPoint && !seenNonZero)
                --magnitude;
            if (afterPoint && seenNonZero)
                break;
        }
    }
    return magnitude + exponent <= 0;
}

}  // namespace

std::optional<double> ValChecked(const QString& text)
{
    const std::string s = compacted(text);
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H')
            return radixNumber(s, 2, 16);
        if (kind == 'O')
            return radixNumber(s, 2, 8);
    }

    std::string number;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number.push_back(s[i++]);
    bool anyDigit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            anyDigit = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(s[i]);
    }
    if (!anyDigit)
        return 0.0;
    // The exponent counts only when digits follow the E (or D) and its sign.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        const size_t digitsStart = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            exponent.push_back(s[j++]);
        if (j > digitsStart)
            number += exponent;
    }
    // from_chars, unlike strtod, ignores the process locale (Qt applications set it from the environment).
    const bool negative = number[0] == '-';
    const size_t start = (number[0] == '-' || number[0] == '+') ? 1 : 0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data() + start, number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        return isTiny(number) ? std::optional<double>(0.0) : std::nullopt;  // underflow is a zero
    return negative ? -value : value;
}

double Val(const QString& text) { return ValChecked(text).value_or(0.0); }

namespace {

template <typename Int> std::optional<Int> roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double rounded = std::floor(value);
    const double rest = value - rounded;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

}  // namespace

std::optional<std::int16_t> CInt(double value) { return roundHalfEven<std::int16_t>(value); }
std::optional<std::int32_t> CLng(double value) { return roundHalfEven<std::int32_t>(value); }

}  // namespace platform::text
