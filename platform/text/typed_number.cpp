#include "platform/text/typed_number.h"

#include <cmath>

namespace platform::text {

QString NormalisedTypedText(const QString& text)
{
    // Only the forms an input method types for the keys are folded. Wider folding would read digits of
    // other kinds as numbers: "10²" as 102, "①②" as 12.
    QString s = text;
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)  // the full-width forms of "!" .. "~"
            c = QChar(static_cast<char16_t>(u - 0xFEE0));
        else if (u == 0x3000)  // the ideographic space
            c = QLatin1Char(' ');
        else if (u == 0x2212)  // the minus sign a Japanese font shows for "－", sometimes typed as itself
            c = QLatin1Char('-');
    }
    return s.trimmed();
}

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads the whole-number digits at `i`, commas allowed only as separators of groups of three.
// Returns the digits without commas, or nothing when the grouping is malformed.
std::optional<QString> WholeDigits(const QString& s, qsizetype& i)
{
    QString digits;
    qsizetype group = 0;
    bool grouped = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (IsDigit(c)) {
            digits += c;
            ++group;
        } else if (c == QLatin1Char(',')) {
            // The first group holds one to three digits, every later one exactly three.
            if (group == 0 || group > 3 || (grouped && group != 3))
                return std::nullopt;
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (grouped && group != 3)
        return std::nullopt;
    return digits;
}

}  // namespace

std::optional<double> ParseTypedNumber(const QString& text)
{
    const QString s = NormalisedTypedText(text);
    qsizetype i = 0;
    QString plain;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        plain += s[i++];
    const auto whole = WholeDigits(s, i);
    if (!whole)
        return std::nullopt;
    plain += *whole;
    qsizetype fraction = 0;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        plain += s[i++];
        for (; i < s.size() && IsDigit(s[i]); ++i, ++fraction)
            plain += s[i];
    }
    if (whole->isEmpty() && fraction == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        plain += QLatin1Char('e');
        ++i;
        if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            plain += s[i++];
        qsizetype exponent = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i, ++exponent)
            plain += s[i];
        if (exponent == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace platform::text
