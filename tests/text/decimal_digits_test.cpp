// The decimal digits every number text starts from are the C library's correctly rounded %.*e digits,
// for the values a report prints and for the awkward ones: exact ties, powers of ten, the extremes.
#include "platform/text/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::text::detail::DecimalDigits;
using platform::text::detail::toDecimalDigits;

// The digits as printf's %.*e writes them, trailing zeros dropped.
DecimalDigits FromPrintf(double value, int significant)
{
    DecimalDigits expected;
    if (value == 0.0 || !std::isfinite(value))
        return expected;
    expected.negative = value < 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            expected.digits += text[i];
    while (!expected.digits.empty() && expected.digits.back() == '0')
        expected.digits.pop_back();
    expected.pointPos = expected.digits.empty() ? 0 : std::atoi(text.c_str() + e + 1) + 1;
    return expected;
}

void ExpectSameDigits(double value, int significant)
{
    const DecimalDigits expected = FromPrintf(value, significant);
    const DecimalDigits actual = toDecimalDigits(value, significant);
    EXPECT_EQ(actual.digits, expected.digits) << value << " to " << significant;
    EXPECT_EQ(actual.pointPos, expected.pointPos) << value << " to " << significant;
    EXPECT_EQ(actual.negative, expected.negative) << value << " to " << significant;
}

TEST(DecimalDigits, AreTheCorrectlyRoundedDigitsOfTheBinaryValue)
{
    const std::vector<double> awkward = {
        0.5,    1.5,           2.5,       0.125,   1234.5,        0.045,   1.0,     10.0,
        1e7,    9.99999949999, 999999.95, 0.1f,    235.0f / 1.5f, 156.6f,  -80.0,   -0.0001234,
        1e-300, 1e300,         DBL_MAX,   DBL_MIN, DBL_TRUE_MIN,  FLT_MAX, FLT_MIN, 123456789.0,
    };
    for (const double value : awkward)
        for (const int significant : {1, 7, 15, 17})
            ExpectSameDigits(value, significant);

    // Any finite double and single, from random bits, then numbers as reports print them.
    std::mt19937_64 random(20261212);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        float single = 0.0f;
        const auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&single, &low, sizeof single);
        if (std::isfinite(value))
            ExpectSameDigits(value, 15);
        if (std::isfinite(single))
            ExpectSameDigits(single, 7);
    }
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        ExpectSameDigits(value, 15);
        ExpectSameDigits(static_cast<float>(value), 7);
        const double printed = std::round(mantissa(random) * 100000.0) / 100.0;  // three decimals
        ExpectSameDigits(printed, 15);
        ExpectSameDigits(static_cast<float>(printed), 7);
    }
}

TEST(DecimalDigits, ZeroAndWhatIsNotANumberHaveNoDigits)
{
    for (const double value : {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_TRUE(toDecimalDigits(value, 7).isZero()) << value;
        EXPECT_EQ(toDecimalDigits(value, 7).pointPos, 0) << value;
    }
}

TEST(DecimalDigits, APrecisionItCannotGiveFailsInsteadOfGivingZero)
{
    for (const int significant : {0, -3, 100})
        EXPECT_THROW(toDecimalDigits(1.5, significant), std::invalid_argument) << significant;
    EXPECT_EQ(toDecimalDigits(1.5, 40).digits, "15");
}

}  // namespace
