// Number-to-text conversions, Val, CInt and Format patterns in one table.
#include "platform/text/format.h"
#include "platform/text/number_text.h"
#include "platform/text/val.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace platform::text;

namespace {

struct Case {
    const char* what;
    std::function<QString()> convert;
    const char* expected;  // UTF-8
};

template <typename Int> QString shown(std::optional<Int> value)
{
    return value ? QString::number(*value) : QStringLiteral("overflow");
}

QString shown(std::optional<double> value) { return value ? CStr(*value) : QStringLiteral("overflow"); }

using i16 = std::int16_t;

const Case kCases[] = {
    // Str: sign blank, no zero before the point, 7 digits for a Single, 15 for a Double.
    {"Str single fraction", [] { return Str(0.855f); }, " .855"},
    {"Str single negative", [] { return Str(-0.5f); }, "-.5"},
    {"Str zero", [] { return Str(0.0f); }, " 0"},
    {"Str negative zero", [] { return Str(-0.0f); }, " 0"},
    {"Str single 12.3", [] { return Str(12.3f); }, " 12.3"},
    {"Str single tenth", [] { return Str(0.1f); }, " .1"},
    {"Str single 1.5", [] { return Str(1.5f); }, " 1.5"},
    {"Str single 100000", [] { return Str(100000.0f); }, " 100000"},
    {"Str single 1e-4", [] { return Str(0.0001f); }, " .0001"},
    {"Str single negative 7 digits", [] { return Str(-1234567.0f); }, "-1234567"},
    {"Str single third", [] { return Str(1.0f / 3.0f); }, " .3333333"},
    {"Str single 7 digits", [] { return Str(1234567.0f); }, " 1234567"},
    {"Str single 1e7", [] { return Str(1e7f); }, " 1E+07"},
    {"Str single 8 digits", [] { return Str(12345678.0f); }, " 1.234568E+07"},
    {"Str single 1e-5", [] { return Str(1e-5f); }, " .00001"},
    {"Str single 1e-7", [] { return Str(1e-7f); }, " .0000001"},
    {"Str single 1e-8", [] { return Str(1e-8f); }, " 1E-08"},
    {"Str single thirtieth", [] { return Str(1.0f / 30.0f); }, " 3.333334E-02"},
    {"Str single negative large", [] { return Str(-2.5e9f); }, "-2.5E+09"},
    {"Str double third", [] { return Str(1.0 / 3.0); }, " .333333333333333"},
    {"Str double of a single", [] { return Str(static_cast<double>(0.855f)); }, " .855000019073486"},
    {"Str double 15 digits", [] { return Str(123456789012345.0); }, " 123456789012345"},
    {"Str double 1e15", [] { return Str(1e15); }, " 1E+15"},
    {"Str double tiny", [] { return Str(1.0 / 3.0 / 10000.0); }, " 3.33333333333333E-05"},
    {"Str double 3-digit exponent", [] { return Str(1.5e-100); }, " 1.5E-100"},
    {"Str integer", [] { return Str(i16(200)); }, " 200"},
    {"Str negative long", [] { return Str(-70000); }, "-70000"},

    // CStr (and Format without a pattern): no blank, a zero before the point.
    {"CStr single fraction", [] { return CStr(0.855f); }, "0.855"},
    {"CStr single negative", [] { return CStr(-0.5f); }, "-0.5"},
    {"CStr single half of 325", [] { return CStr(325.0f / 2.0f); }, "162.5"},
    {"CStr single 1e7", [] { return CStr(1e7f); }, "1E+07"},
    {"CStr single 1e-5", [] { return CStr(1e-5f); }, "0.00001"},
    {"CStr double sum", [] { return CStr(0.855 + 0.01); }, "0.865"},
    {"CStr integer", [] { return CStr(i16(-3)); }, "-3"},
    {"plain text of a Single", [] { return plainText(0.855f); }, ".855"},
    {"Format without pattern", [] { return Format(33.3f); }, "33.3"},

    // Val: the leading number.
    {"Val leading blank", [] { return CStr(Val(" 240")); }, "240"},
    {"Val unit after number", [] { return CStr(Val("12.5kN")); }, "12.5"},
    {"Val no number", [] { return CStr(Val("abc")); }, "0"},
    {"Val empty", [] { return CStr(Val("")); }, "0"},
    {"Val blanks inside", [] { return CStr(Val(" 1 2\t3")); }, "123"},
    {"Val negative fraction", [] { return CStr(Val("-.5")); }, "-0.5"},
    {"Val plus sign", [] { return CStr(Val("+7")); }, "7"},
    {"Val exponent", [] { return CStr(Val("1.5E+2x")); }, "150"},
    {"Val D exponent", [] { return CStr(Val("2d2")); }, "200"},
    {"Val exponent without digits", [] { return CStr(Val("1e")); }, "1"},
    {"Val second point stops", [] { return CStr(Val("1.2.3")); }, "1.2"},
    {"Val comma stops", [] { return CStr(Val("12,345")); }, "12"},
    {"Val lone point", [] { return CStr(Val(".")); }, "0"},
    {"Val hexadecimal", [] { return CStr(Val("&HFF")); }, "255"},
    {"Val hexadecimal 16-bit", [] { return CStr(Val("&HFFFF")); }, "-1"},
    {"Val octal", [] { return CStr(Val("&O17")); }, "15"},
    {"Val full-width digits", [] { return CStr(Val("１２")); }, "0"},
    {"Val point without decimals", [] { return CStr(Val("1.")); }, "1"},
    {"Val underflow", [] { return CStr(Val("1e-999")); }, "0"},
    {"Val overflow", [] { return CStr(Val("1e999")); }, "0"},
    {"ValChecked overflow", [] { return shown(ValChecked("1e999")); }, "overflow"},
    {"ValChecked plain", [] { return shown(ValChecked(" 1.25")); }, "1.25"},

    // CInt: halves to even, overflow reported.
    {"CInt 2.5", [] { return shown(CInt(2.5)); }, "2"},
    {"CInt 3.5", [] { return shown(CInt(3.5)); }, "4"},
    {"CInt 0.5", [] { return shown(CInt(0.5)); }, "0"},
    {"CInt -2.5", [] { return shown(CInt(-2.5)); }, "-2"},
    {"CInt -2.6", [] { return shown(CInt(-2.6)); }, "-3"},
    {"CInt largest", [] { return shown(CInt(32767.4)); }, "32767"},
    {"CInt rounds over", [] { return shown(CInt(32767.5)); }, "overflow"},
    {"CInt smallest", [] { return shown(CInt(-32768.5)); }, "-32768"},
    {"CInt below", [] { return shown(CInt(-32769.0)); }, "overflow"},
    {"CInt not a number", [] { return shown(CInt(std::nan(""))); }, "overflow"},
    {"CLng beyond 16 bits", [] { return shown(CLng(70000.5)); }, "70000"},

    // Format: placeholders, grouping, rounding half away from zero.
    {"zero with decimals", [] { return Format(0.0, "###,##0.0"); }, "0.0"},
    {"zero with optional digits", [] { return Format(0.0, "#"); }, ""},
    {"grouping 7 digits", [] { return Format(1234567.0, "#,###,##0"); }, "1,234,567"},
    {"grouping beyond placeholders", [] { return Format(1234567.0, "###,##0"); }, "1,234,567"},
    {"negative grouped", [] { return Format(-1234.5, "#,###,##0.0"); }, "-1,234.5"},
    {"odd comma place", [] { return Format(1234.0, "#,###0"); }, "1,234"},
    {"odd comma place 2", [] { return Format(123456.0, "###,#0"); }, "123,456"},
    {"odd comma place 3", [] { return Format(12345.0, "###,###0"); }, "12,345"},
    {"half up", [] { return Format(2.25f, "0.0"); }, "2.3"},
    {"negative half away", [] { return Format(-2.25f, "0.0"); }, "-2.3"},
    {"half to whole", [] { return Format(0.5, "0"); }, "1"},
    {"2.5 to whole", [] { return Format(2.5, "#0"); }, "3"},
    {"negative half to whole", [] { return Format(-0.5, "0"); }, "-1"},
    {"single rounds in decimal", [] { return Format(1.005f, "0.00"); }, "1.01"},
    {"double rounds in decimal", [] { return Format(0.995, "###,##0.00"); }, "1.00"},
    {"negative rounding to zero", [] { return Format(-0.01, "0.0"); }, "0.0"},
    {"carry into new digit", [] { return Format(999.96, "###,##0.0"); }, "1,000.0"},
    {"point without decimals", [] { return Format(1.0, "0.###"); }, "1."},
    {"calibration caption", [] { return Format(0.855f, "0.###"); }, "0.855"},
    {"no integer zero", [] { return Format(0.5, "#.##"); }, ".5"},
    {"forced decimals after optional", [] { return Format(1.5, "#0.###0"); }, "1.5000"},
    {"four decimals rounded", [] { return Format(0.12345, "#0.###0"); }, "0.1235"},
    {"five optional decimals", [] { return Format(0.70710678, "0.#####"); }, "0.70711"},
    {"required digits", [] { return Format(std::int32_t(7), "00"); }, "07"},
    {"thousands scaling", [] { return Format(1234567.0, "#,##0,"); }, "1,235"},
    {"percent", [] { return Format(0.125, "0.0%"); }, "12.5%"},
    {"negative section", [] { return Format(-5.0, "0;(0)"); }, "(5)"},
    {"quoted literal", [] { return Format(5.0, "0\"#\""); }, "5#"},
    {"escaped literal", [] { return Format(5.0, "\\#0"); }, "#5"},
    {"escaped quote and semicolon", [] { return Format(-5.0, "\\\"0\\;;x0"); }, "x5"},

    // Format: literal text around the number.
    {"suffix (kN)", [] { return Format(12.3f, "###,##0.0 (kN)"); }, "12.3 (kN)"},
    {"suffix grouped (kN)", [] { return Format(12345.67f, "#,###,##0.0 (kN)"); }, "12,345.7 (kN)"},
    {"suffix kN･cm", [] { return Format(1500.0, "###,##0 kN･cm"); }, "1,500 kN･cm"},
    {"suffix with digit", [] { return Format(250.0, "###,##0(N/mm2)"); }, "250(N/mm2)"},
    {"suffix (mm)", [] { return Format(-12.0, "###,##0 (mm)"); }, "-12 (mm)"},
    {"parentheses", [] { return Format(std::int32_t(5), "(#0)"); }, "(5)"},
    {"closing parenthesis", [] { return Format(std::int32_t(12), "#0)"); }, "12)"},
    {"section number", [] { return Format(std::int32_t(3), "#0"); }, "3"},

    // Format: scientific.
    {"E+ large", [] { return Format(123456.0, "0.###E+00"); }, "1.235E+05"},
    {"E+ small", [] { return Format(0.000123, "0.###E+00"); }, "1.23E-04"},
    {"E- large", [] { return Format(123456.0, "0.##0E-00"); }, "1.235E05"},
    {"E- small", [] { return Format(0.000123, "0.##0E-00"); }, "1.230E-04"},
    {"E+ negative", [] { return Format(-123456.0, "0.###E+00"); }, "-1.235E+05"},
    {"E+ rounding carries", [] { return Format(99999.0, "0.###E+00"); }, "1.E+05"},
    {"E+ zero", [] { return Format(0.0, "0.###E+00"); }, "0.E+00"},
    {"E- one", [] { return Format(1.0, "0.##0E-00"); }, "1.000E00"},
    {"E+ fixed decimals", [] { return Format(123.456, "0.000E+00"); }, "1.235E+02"},
    {"E+ single", [] { return Format(2.5e-7f, "0.###E+00"); }, "2.5E-07"},
};

}  // namespace

TEST(NumberText, ConversionsAndFormatPatterns)
{
    for (const Case& c : kCases)
        EXPECT_EQ(c.convert(), QString::fromUtf8(c.expected)) << c.what;
}
