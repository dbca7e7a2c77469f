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
