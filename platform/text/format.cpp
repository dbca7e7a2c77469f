#include "platform/text/format.h"

#include "platform/text/decimal_digits.h"
#include "platform/text/number_text.h"

#include <string>
#include <vector>

namespace platform::text {
namespace {

using detail::DecimalDigits;

struct Element {
    enum Kind { Literal, IntDigit, Point, FracDigit, Comma, Exponent };
    explicit Element(Kind k, QString t = {}) : kind(k), text(std::move(t)) {}

    Kind kind;
    QString text;               // Literal: the text; Exponent: "E" or "e"
    int ordinal = 0;            // IntDigit/FracDigit: index among its kind, left to right
    int intDigitsBefore = 0;    // Comma: integer placeholders before it
    bool alwaysSigned = false;  // Exponent: "E+"
    int exponentDigits = 0;     // Exponent: required digits
};

struct Section {
    std::vector<Element> elements;
    int intPlaceholders = 0;
    int fracPlaceholders = 0;
    int minInt = 0;   // integer digits that are printed even when zero
    int minFrac = 0;  // decimals that are printed even when zero
    bool grouping = false;
    int thousandsScale = 0;
    bool percent = false;
    bool scientific = false;
};

// Splits the pattern at ";" outside quoted text.
std::vector<QString> splitSections(const QString& pattern)
{
    // Most patterns have one section: the loop below would only copy them character by character.
    if (!pattern.contains(QLatin1Char(';')))
        return {pattern};
    std::vector<QString> sections(1);
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            sections.back() += c;
            sections.back() += pattern[++i];
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char(';')) {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

void addLiteral(Section& section, const QString& text)
{
    if (!section.elements.empty() && section.elements.back().kind == Element::Literal)
        section.elements.back().text += text;
    else
        section.elements.emplace_back(Element::Literal, text);
}

Section parseSection(const QString& pattern)
{
    Section section;
    bool seenPoint = false;
    bool seenZeroInInt = false;
    int exponent = -1;  // index of the exponent element once it has been read
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            addLiteral(section, pattern.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            addLiteral(section, QString(pattern[++i]));
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            const bool zero = c == QLatin1Char('0');
            if (exponent >= 0) {
                section.elements[exponent].exponentDigits += zero ? 1 : 0;
            } else if (seenPoint) {
                Element digit{Element::FracDigit};
                digit.ordinal = section.fracPlaceholders++;
                if (zero)
                    section.minFrac = section.fracPlaceholders;
                section.elements.push_back(digit);
            } else {
                Element digit{Element::IntDigit};
                digit.ordinal = section.intPlaceholders++;
                seenZeroInInt = seenZeroInInt || zero;
                if (seenZeroInInt)
                    ++section.minInt;
                section.elements.push_back(digit);
            }
        } else if (c == QLatin1Char('.') && !seenPoint && exponent < 0) {
            seenPoint = true;
            section.elements.emplace_back(Element::Point);
        } else if (c == QLatin1Char(',') && !seenPoint && exponent < 0) {
            Element comma{Element::Comma};
            comma.intDigitsBefore = section.intPlaceholders;
            section.elements.push_back(comma);
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && exponent < 0 && i + 1 < pattern.size() &&
                   (pattern[i + 1] == QLatin1Char('+') || pattern[i + 1] == QLatin1Char('-')) &&
                   section.intPlaceholders + section.fracPlaceholders > 0) {
            Element e{Element::Exponent, QString(c)};
            e.alwaysSigned = pattern[++i] == QLatin1Char('+');
            exponent = static_cast<int>(section.elements.size());
            section.elements.push_back(e);
            section.scientific = true;
        } else {
            if (c == QLatin1Char('%'))
                section.percent = true;
            addLiteral(section, QString(c));
        }
    }

    // A comma between integer placeholders groups thousands; one after the last divides by 1000.
    for (Element& e : section.elements) {
        if (e.kind != Element::Comma)
            continue;
        if (e.intDigitsBefore < section.intPlaceholders) {
            section.grouping = true;
        } else if (e.intDigitsBefore > 0) {
            ++section.thousandsScale;
        } else {
            e = Element{Element::Literal, QStringLiteral(",")};
        }
    }
    return section;
}

QString padLeft(const std::string& digits, int width)
{
    QString text = QString::fromLatin1(digits.c_str());
    while (text.size() < width)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString render(const Section& section, DecimalDigits number, bool withSign)
{
    if (!number.isZero()) {
        number.pointPos += section.percent ? 2 : 0;
        number.pointPos -= 3 * section.thousandsScale;
    }
    int exponent = 0;
    if (section.scientific) {
        if (!number.isZero()) {
            exponent = number.pointPos - section.intPlaceholders;
            number.pointPos = section.intPlaceholders;
            detail::roundToDecimals(number, section.fracPlaceholders);
            if (number.pointPos > section.intPlaceholders) {  // 9.9996 became 10.000
                ++exponent;
                number.pointPos = section.intPlaceholders;
            }
        }
    } else {
        detail::roundToDecimals(number, section.fracPlaceholders);
    }

    const QString integer = padLeft(detail::integerDigits(number), section.minInt);
    QString fraction = QString::fromLatin1(detail::fractionDigits(number).c_str());
    while (fraction.size() < section.minFrac)
        fraction += QLatin1Char('0');

    const int count = section.intPlaceholders;
    const int length = static_cast<int>(integer.size());
    // The digit at position q from the right, with the group separator that follows it.
    auto digitAt = [&](int q) {
        QString text(integer[length - 1 - q]);
        if (section.grouping && q > 0 && q % 3 == 0)
            text += QLatin1Char(',');
        return text;
    };

    QString out = withSign && number.negative && !number.isZero() ? QStringLiteral("-") : QString();
    for (const Element& e : section.elements) {
        switch (e.kind) {
        case Element::Literal: out += e.text; break;
        case Element::IntDigit: {
            const int q = count - 1 - e.ordinal;
            if (e.ordinal == 0)
                for (int extra = length - 1; extra > q; --extra)
                    out += digitAt(extra);
            if (q < length)
                out += digitAt(q);
            break;
        }
        case Element::Point:
            if (count == 0)
                out += integer;  // no integer placeholders: the integer digits still show
            out += QLatin1Char('.');
            break;
        case Element::FracDigit:
            if (e.ordinal < fraction.size())
                out += fraction[e.ordinal];
            break;
        case Element::Comma: break;
        case Element::Exponent: {
            out += e.text;
            if (exponent < 0)
                out += QLatin1Char('-');
            else if (e.alwaysSigned)
                out += QLatin1Char('+');
            out += padLeft(std::to_string(exponent < 0 ? -exponent : exponent), e.exponentDigits);
            break;
        }
        }
    }
    return out;
}

QString formatDigits(const DecimalDigits& number, const QString& pattern)
{
    const std::vector<QString> sections = splitSections(pattern);
    if (number.negative && !number.isZero() && sections.size() >= 2 && !sections[1].isEmpty())
        return render(parseSection(sections[1]), number, false);
    if (number.isZero() && sections.size() >= 3 && !sections[2].isEmpty())
        return render(parseSection(sections[2]), number, false);
    return render(parseSection(sections[0]), number, true);
}

}  // namespace

// An empty pattern gives the plain text; it is made only then (a report formats thousands of numbers).
QString Format(double value, const QString& pattern)
{
    return pattern.isEmpty() ? CStr(value) : formatDigits(detail::toDecimalDigits(value, 15), pattern);
}

QString Format(float value, const QString& pattern)
{
    return pattern.isEmpty() ? CStr(value) : formatDigits(detail::toDecimalDigits(value, 7), pattern);
}

QString Format(std::int32_t value, const QString& pattern)
{
    return pattern.isEmpty() ? CStr(value) : formatDigits(detail::toDecimalDigits(value, 15), pattern);
}

QString Format(double value) { return CStr(value); }
QString Format(float value) { return CStr(value); }
QString Format(std::int32_t value) { return CStr(value); }

}  // namespace platform::text
