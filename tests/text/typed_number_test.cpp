// A typed number is read whole or refused, full-width forms read as half-width ones.
#include "platform/text/typed_number.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <optional>

using platform::text::ParseTypedNumber;

namespace {

struct TypedCase {
    const char* typed;  // UTF-8
    std::optional<double> read;
};

const TypedCase kTyped[] = {
    {"12", 12.0},
    {" 240", 240.0},
    {"-3.5", -3.5},
    {"+7", 7.0},
    {".5", 0.5},
    {"5.", 5.0},
    {"1.5e3", 1500.0},
    {"1,200", 1200.0},
    {"12,345.5", 12345.5},
    {"1,234,567", 1234567.0},
    {"１２", 12.0},          // full-width digits
    {"－２", -2.0},          // full-width minus
    {"−2", -2.0},            // the mathematical minus
    {"１２．５", 12.5},      // full-width point
    {"１，２００", 1200.0},  // full-width comma
    {"　３００　", 300.0},   // full-width blanks around it
    {"　12　", 12.0},          // half-width digits between ideographic spaces
    {"＋１．５ｅ３", 1500.0},  // a full-width exponent
    // Digits of other kinds are no typed number, whatever they stand for.
    {"10²", std::nullopt},  // superscript two
    {"①②", std::nullopt},   // circled digits
    {"١٢", std::nullopt},   // Arabic-Indic digits
    {"ⅻ", std::nullopt},    // a Roman numeral
    {"Ⅻ", std::nullopt},
    {"12ｋＮ", std::nullopt},  // a full-width unit after the number
    {"１２㎜", std::nullopt},  // a unit sign
    {"½", std::nullopt},       // a vulgar fraction
    {"𝟏𝟐", std::nullopt},      // mathematical bold digits
    {"1﹐200", std::nullopt},  // a small comma
    {"﹣5", std::nullopt},     // a small minus
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"abc", std::nullopt},
    {"12.5kN", std::nullopt},
    {"&H10", std::nullopt},
    {"12,5", std::nullopt},
    {"2,00", std::nullopt},
    {",200", std::nullopt},
    {"1,2000", std::nullopt},
    {"1 2", std::nullopt},
    {"1e999", std::nullopt},
    {"1e", std::nullopt},
    {".", std::nullopt},
    {"-", std::nullopt},
    {"1.2.3", std::nullopt},
    {"No2", std::nullopt},
};

TEST(TypedNumber, IsReadWholeOrRefused)
{
    for (const auto& c : kTyped) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ParseTypedNumber(QString::fromUtf8(c.typed)), c.read);
    }
}

}  // namespace
