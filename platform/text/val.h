// Reading numbers from text the way input boxes, grid cells and settings files are read.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace platform::text {

// Val: the leading number of the text. Blanks, tabs and line feeds are skipped wherever they stand;
// an optional sign, digits, one decimal point and an exponent (E or D, optional sign) are read, and
// reading stops at the first character that cannot continue the number. "&H"/"&O" read hexadecimal or
// octal digits (16-bit when they fit, else 32-bit, both signed). No number gives 0: "12.5kN" -> 12.5,
// "abc" -> 0, "1 2" -> 12. A number beyond the range of a Double also gives 0 (see ValChecked).
double Val(const QString& text);

// As Val, but a number beyond the range of a Double gives nothing instead of 0.
std::optional<double> ValChecked(const QString& text);

// CInt / CLng: rounds halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); nothing when the result does not
// fit (the platform's overflow error) or the value is not a number.
std::optional<std::int16_t> CInt(double value);
std::optional<std::int32_t> CLng(double value);

}  // namespace platform::text
