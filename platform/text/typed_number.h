// Reading a number a user typed into a box or a grid cell: the whole text must be the number.
#pragma once

#include <QString>
#include <optional>

namespace platform::text {

// The number the text holds, or nothing when it holds anything else. Full-width digits, signs, points and
// commas (what a Japanese input method types) read as their half-width forms, and blanks around the number
// are dropped. Accepted: an optional sign, digits with an optional point and fraction ("12", "12.5", ".5",
// "5."), an optional exponent ("1.5e3"); digits may be grouped by commas in threes ("1,200", "12,345.5").
// Refused: an empty text, a number with anything before or after it ("12.5kN", "&H10"), commas that are not
// groups of three ("12,5", "2,00"), digits of any other kind ("10²", "①②", "١٢", "Ⅻ"), and a number beyond
// the range of a Double ("1e999").
std::optional<double> ParseTypedNumber(const QString& text);

// The text with the full-width forms (U+FF01..FF5E), the ideographic space and the minus sign U+2212 read as
// their half-width ones and outer blanks dropped: what a box holds once its number is read ("１２" becomes
// "12"). Nothing else is folded.
QString NormalisedTypedText(const QString& text);

}  // namespace platform::text
