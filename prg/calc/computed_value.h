// Values of a check that bad input (a zero divisor, a plate not larger than its column) can leave
// undefined. An undefined value is printed as "計算できません" and fails every verdict that depends on it, so a
// case with such input is marked NG instead of printing "nan" or passing by accident.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace quorvel {

using Computed = std::optional<float>;

inline const QString NotComputableText = QStringLiteral("計算できません");

// The value when it is finite, else undefined.
Computed Known(double value);
// RoundTo(value, digits) of a defined value.
Computed Rounded(Computed value, std::int16_t digits);
// num / den stored as a Single; undefined when either is undefined, the divisor is 0 or the quotient
// is not finite.
Computed Quotient(Computed num, Computed den);
// The ratio demand / allowable of a verdict: undefined also when the allowable is not above zero (nothing
// can be checked against it) or the demand is below zero (a stress or size that cannot be negative), so
// that such input never passes.
Computed Utilisation(Computed demand, Computed allowable);

// The value with a format pattern, or "計算できません".
QString FormatComputed(Computed value, const QString& pattern);
// The value as entered (shortest form, no zero before the point), or "計算できません".
QString AsEnteredComputed(Computed value);

}  // namespace quorvel
