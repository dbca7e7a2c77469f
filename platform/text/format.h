// Format: numbers written with a format pattern, as the report prints them.
//
// Pattern characters: "0" a required digit, "#" an optional digit, "." the decimal point (printed
// even when no decimals follow: Format(1, "0.###") = "1."), "," between digit placeholders groups
// thousands ("#,###0" groups like "#,##0"), "," right after the last integer placeholder divides by
// 1000, "%" multiplies by 100, "E+"/"E-" (or "e+"/"e-") after placeholders starts the exponent
// ("E+" always signs it, "E-" only when negative), "\x" and "..." quote literal text, ";" separates
// the sections for positive;negative;zero values. Every other character is printed as it stands
// (" (kN)", " kN･cm", "(#0)", "#0)"). The value is rounded half away from zero to the decimals shown,
// from its decimal digits at the type's precision (7 for a Single, 15 for a Double). Integer digits
// beyond the placeholders are all printed. A negative value gets "-" in front, unless it rounds to
// zero: Format(-0.01, "0.0") = "0.0".
#pragma once

#include <QString>
#include <cstdint>

namespace platform::text {

QString Format(double value, const QString& pattern);
QString Format(float value, const QString& pattern);
QString Format(std::int32_t value, const QString& pattern);

// Format without a pattern is CStr: Format(0.855f) = "0.855".
QString Format(double value);
QString Format(float value);
QString Format(std::int32_t value);

}  // namespace platform::text
