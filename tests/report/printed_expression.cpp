#include "report/printed_expression.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace quorvel::test {
namespace {

bool IsSymbolStart(QChar c) { return c.isLetter() && c != QChar(0x221A); }

bool IsPrime(QChar c) { return c == QLatin1Char('\''); }

}  // namespace

std::optional<PrintedValue> LeadingResult(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*(-?[\\d,]*(?:\\.(\\d*))?)(?:\\s*×\\s*10\\^\\((-?\\d+)\\))?"));
    const QRegularExpressionMatch m = number.match(text);
    QString mantissa = m.captured(1);
    mantissa.remove(QLatin1Char(','));
    bool ok = false;
    const double v = mantissa.toDouble(&ok);
    if (!m.hasMatch() || !ok)
        return std::nullopt;
    const int exponent = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const auto decimals = static_cast<int>(m.captured(2).size());
    return PrintedValue{v * std::pow(10.0, exponent), 0.5 * std::pow(10.0, exponent - decimals)};
}

PrintedExpression::PrintedExpression(const QString& text, const SymbolValues* symbols) : s_(text), symbols_(symbols) {}

std::optional<double> PrintedExpression::Evaluate()
{
    pos_ = 0;
    bars_ = 0;
    named_.clear();
    unknown_.clear();
    const std::optional<double> v = Sum();
    SkipBlanks();
    if (!v || pos_ != s_.size())
        return std::nullopt;
    return v;
}

void PrintedExpression::SkipBlanks()
{
    while (pos_ < s_.size() && s_[pos_].isSpace())
        ++pos_;
}

bool PrintedExpression::Take(QStringView signs)
{
    SkipBlanks();
    if (pos_ < s_.size() && signs.contains(s_[pos_])) {
        ++pos_;
        return true;
    }
    return false;
}

bool PrintedExpression::StartsOperand()
{
    SkipBlanks();
    if (pos_ >= s_.size())
        return false;
    const QChar c = s_[pos_];
    if (c == QLatin1Char('|'))
        return bars_ == 0;  // inside |…| a bar closes
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('(') || c == QChar(0x221A) ||
           (symbols_ && IsSymbolStart(c));
}

std::optional<double> PrintedExpression::Sum()
{
    std::optional<double> v = Product();
    for (;;) {
        SkipBlanks();
        if (!v || pos_ >= s_.size())
            return v;
        const QChar c = s_[pos_];
        const bool plus = c == QLatin1Char('+') || c == QChar(0xFF0B);
        const bool minus = c == QLatin1Char('-') || c == QChar(0xFF0D);
        if (!plus && !minus)
            return v;
        ++pos_;
        const std::optional<double> rhs = Product();
        if (!rhs)
            return std::nullopt;
        v = plus ? *v + *rhs : *v - *rhs;
    }
}

std::optional<double> PrintedExpression::Product()
{
    std::optional<double> v = Power();
    for (;;) {
        if (!v)
            return v;
        std::optional<double> rhs;
        if (Take(u"×*･"))
            rhs = Power();
        else if (Take(u"/")) {
            rhs = Power();
            if (rhs)
                rhs = 1.0 / *rhs;
        } else if (StartsOperand())
            rhs = Power();
        else
            return v;
        if (!rhs)
            return std::nullopt;
        v = *v * *rhs;
    }
}

std::optional<double> PrintedExpression::Power()
{
    const std::optional<double> base = Unary();
    if (!base || !Take(u"^"))
        return base;
    const std::optional<double> exponent = Unary();
    if (!exponent)
        return std::nullopt;
    return std::pow(*base, *exponent);
}

std::optional<double> PrintedExpression::Unary()
{
    if (Take(u"-－")) {
        const std::optional<double> v = Unary();
        return v ? std::optional<double>(-*v) : std::nullopt;
    }
    if (Take(u"√")) {
        const std::optional<double> v = Unary();
        return v ? std::optional<double>(std::sqrt(*v)) : std::nullopt;
    }
    if (Take(u"(")) {
        const std::optional<double> v = Sum();
        if (v && Take(u"≒"))
            return Approximately(*v);
        if (!v || !Take(u")"))
            return std::nullopt;
        return v;
    }
    if (bars_ == 0 && Take(u"|")) {
        ++bars_;
        const std::optional<double> v = Sum();
        --bars_;
        if (!v || !Take(u"|"))
            return std::nullopt;
        return std::fabs(*v);
    }
    SkipBlanks();
    if (symbols_ && pos_ < s_.size() && IsSymbolStart(s_[pos_]))
        return Symbol();
    return Number();
}

// "(0.8×452 ≒ 362)": the value taken, which must be the one before it rounded at its last digit.
std::optional<double> PrintedExpression::Approximately(double exact)
{
    SkipBlanks();
    const qsizetype start = pos_;
    const std::optional<double> taken = Number();
    const QString digits = s_.mid(start, pos_ - start);
    if (!taken || !Take(u")"))
        return std::nullopt;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const auto decimals = point < 0 ? 0 : static_cast<int>(digits.size() - 1 - point);
    if (std::fabs(exact - *taken) > 0.5 * std::pow(10.0, -decimals) + 1e-9)
        return std::nullopt;
    return taken;
}

std::optional<double> PrintedExpression::Number()
{
    SkipBlanks();
    const qsizetype start = pos_;
    while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char(',') || s_[pos_] == QLatin1Char('.')))
        ++pos_;
    // "4.439E+09" as the round plate prints its section moments.
    if (pos_ > start && pos_ + 1 < s_.size() && s_[pos_] == QLatin1Char('E') &&
        (s_[pos_ + 1] == QLatin1Char('+') || s_[pos_ + 1] == QLatin1Char('-'))) {
        pos_ += 2;
        while (pos_ < s_.size() && s_[pos_].isDigit())
            ++pos_;
    }
    QString digits = s_.mid(start, pos_ - start);
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// A symbol's printed value; "max(a, b)" and "max{ a , b }" the larger of their arguments.
std::optional<double> PrintedExpression::Symbol()
{
    const qsizetype start = pos_;
    while (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() && s_[pos_] != QChar(0x221A)))
        ++pos_;
    while (pos_ < s_.size() && IsPrime(s_[pos_]))
        ++pos_;
    const QString name = s_.mid(start, pos_ - start);
    if (name == QLatin1String("max") && Take(u"({")) {
        std::optional<double> larger;
        do {
            const std::optional<double> v = Sum();
            if (!v)
                return std::nullopt;
            larger = larger ? std::max(*larger, *v) : *v;
        } while (Take(u","));
        if (!Take(u")}"))
            return std::nullopt;
        return larger;
    }
    const auto it = symbols_->constFind(name);
    if (it == symbols_->constEnd()) {
        unknown_ << name;
        return std::nullopt;
    }
    named_ << name;
    return it->value;
}

std::optional<WorkedValue> EvaluateWithSymbols(const QString& text, const SymbolValues& symbols, QStringList* unknown)
{
    PrintedExpression expression(text, &symbols);
    const std::optional<double> v = expression.Evaluate();
    if (unknown)
        *unknown = expression.Unknown();
    if (!v)
        return std::nullopt;
    // Each symbol moved by half a unit of its printed value: the sum of what that moves the value.
    WorkedValue worked{*v, 1e-9 * std::max(1.0, std::fabs(*v))};
    QStringList named = expression.Named();
    named.removeDuplicates();
    for (const QString& name : named) {
        SymbolValues moved = symbols;
        moved[name].value += moved[name].halfUnit;
        const std::optional<double> w = PrintedExpression(text, &moved).Evaluate();
        if (w)
            worked.tolerance += std::fabs(*w - *v);
    }
    return worked;
}

namespace {

struct Token {
    enum Kind { Number, Symbol, Sign } kind;
    double value = 0;
    QString text;  // the symbol, or the sign (one character)
};

// ･ × * as "*", ＋ "+", － "-", braces as brackets; an unwritten product as "*".
QChar NormalSign(QChar c)
{
    switch (c.unicode()) {
    case 0x00D7:
    case 0xFF65:
    case u'*': return QLatin1Char('*');
    case 0xFF0B: return QLatin1Char('+');
    case 0xFF0D: return QLatin1Char('-');
    case u'{': return QLatin1Char('(');
    case u'}': return QLatin1Char(')');
    default: return c;
    }
}

std::optional<std::vector<Token>> Tokens(const QString& text)
{
    std::vector<Token> tokens;
    bool barOpen = false;
    const auto endsOperand = [&tokens, &barOpen] {
        if (tokens.empty())
            return false;
        const Token& t = tokens.back();
        return t.kind != Token::Sign || t.text == QLatin1String(")") || (t.text == QLatin1String("|") && !barOpen);
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t{Token::Sign, 0, QString()};
        if (c.isDigit() || c == QLatin1Char('.')) {
            const qsizetype start = i;
            while (i < text.size() && (text[i].isDigit() || text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')))
                ++i;
            QString digits = text.mid(start, i - start);
            digits.remove(QLatin1Char(','));
            bool ok = false;
            t = {Token::Number, digits.toDouble(&ok), QString()};
            if (!ok)
                return std::nullopt;
        } else if (IsSymbolStart(c)) {
            const qsizetype start = i;
            while (i < text.size() && text[i].isLetterOrNumber() && text[i] != QChar(0x221A))
                ++i;
            while (i < text.size() && IsPrime(text[i]))
                ++i;
            t = {Token::Symbol, 0, text.mid(start, i - start)};
        } else {
            t.text = NormalSign(c);
            ++i;
        }
        const bool opensBar = t.text == QLatin1String("|") && !barOpen;
        const bool startsOperand =
            t.kind != Token::Sign || t.text == QLatin1String("(") || t.text == QStringLiteral("√") || opensBar;
        if (startsOperand && endsOperand())
            tokens.push_back({Token::Sign, 0, QStringLiteral("*")});
        if (t.text == QLatin1String("|"))
            barOpen = !barOpen;
        tokens.push_back(t);
    }
    return tokens;
}

bool IsNumber(const Token& t, double v) { return t.kind == Token::Number && t.value == v; }
bool IsSign(const Token& t, const char* s) { return t.kind == Token::Sign && t.text == QLatin1String(s); }

// Drops a unit factor from the end of the tokens: "/ 1000", "× 10^(k)".
bool DropUnitFactor(std::vector<Token>& tokens)
{
    const std::size_t n = tokens.size();
    if (n >= 2 && IsSign(tokens[n - 2], "/") && IsNumber(tokens[n - 1], 1000)) {
        tokens.resize(n - 2);
        return true;
    }
    // × 10 ^ ( [-] k )
    for (std::size_t len : {std::size_t{6}, std::size_t{7}}) {
        if (n < len)
            continue;
        const std::size_t s = n - len;
        const bool negative = len == 7;
        if (IsSign(tokens[s], "*") && IsNumber(tokens[s + 1], 10) && IsSign(tokens[s + 2], "^") &&
            IsSign(tokens[s + 3], "(") && (!negative || IsSign(tokens[s + 4], "-")) &&
            tokens[n - 2].kind == Token::Number && IsSign(tokens[n - 1], ")")) {
            tokens.resize(s);
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<QHash<QString, double>> SubstitutedValues(const QString& inSymbols, const QString& substituted)
{
    const std::optional<std::vector<Token>> symbolic = Tokens(inSymbols);
    std::optional<std::vector<Token>> numbers = Tokens(substituted);
    if (!symbolic || !numbers)
        return std::nullopt;
    while (numbers->size() > symbolic->size() && DropUnitFactor(*numbers)) {
    }
    if (numbers->size() != symbolic->size())
        return std::nullopt;
    QHash<QString, double> values;
    for (std::size_t i = 0; i < symbolic->size(); ++i) {
        const Token& s = (*symbolic)[i];
        const Token& n = (*numbers)[i];
        if (s.kind == Token::Sign || n.kind == Token::Sign) {
            if (s.kind != n.kind || s.text != n.text)
                return std::nullopt;
        } else if (n.kind != Token::Number) {
            return std::nullopt;
        } else if (s.kind == Token::Number) {
            if (std::fabs(s.value - n.value) > 1e-9 * std::max(1.0, std::fabs(s.value)))
                return std::nullopt;
        } else if (values.contains(s.text) && values.value(s.text) != n.value) {
            return std::nullopt;
        } else {
            values.insert(s.text, n.value);
        }
    }
    return values;
}

}  // namespace quorvel::test
