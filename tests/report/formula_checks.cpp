/*
 * Re-works the formulas of a printed report and collects every step that does not add up.
 * ReworkReport hands the lines and the anchor rows to a CaseReader, which reads each line once.
 * For each line it flags numbers showing float noise, checks every formula that starts with a
 * row's anchor, and then learns the "name = number" values and formula results the line prints.
 * The learned values are kept per case and cleared at each case heading; later symbolic formulas
 * are evaluated with them, so only values printed above a line count for it.
 */
#include "report/formula_checks.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "report/printed_expression.h"

namespace quorvel::test {
namespace {

// clang-format off
const FormulaRow kRows[] = {
    {u"Kbs ", SymbolByNumber}, {u"e = ", InSymbols},
    {u"e ≦ B", AfterRelation | SymbolByNumber}, {u"B/6+du/3", Nameless | SymbolByNumber},
    {u"B'/6+du'/3", Nameless | SymbolByNumber},
    {u"Z =ΣT"}, {u"T = Z/n", MayHaveNoSubstitution}, {u"σt = T/"}, {u"σt/ft"},
    {u"σc = 2･N"}, {u"σc = (N/"}, {u"Qa"},
    // λ substitutes the panel's sides to the whole mm, and the round plate's first bMy Zy = t²/6 to the
    // whole mm³, while both take them unrounded.
    {u"λ", 0, 1.2e-2}, {u"Mmax"}, {u"Z = t^(2)"}, {u"σb = M"}, {u"fb1"}, {u"σb/fb1"},
    {u"P = Ab･ft"}, {u"g = dt'", SymbolByNumber}, {u"M = P･g"}, {u"有効幅"}, {u"Z = B･t"},
    {u"P = Bpx"}, {u"τ = P"}, {u"τ/fs"}, {u"b/t"}, {u"L = h"}, {u"ΣaL"}, {u"σs = P"}, {u"σs/fs"},
    {u"N = NL", InSymbols}, {u"N/Ny = "}, {u"Aw/2A = "}, {u"Aw/A = "}, {u"∴Mpc = 1.14"}, {u"∴Mpc = Mp - N"},
    {u"∴Mpc = (Ny"}, {u"1.2Mpc"}, {u"1.3Mpc"},
    {u"Nu = 0.85"}, {u"Tu = n･A･Ft"}, {u"Mu = ("}, {u"Mu = N･dt", InSymbols}, {u"Mu = (N + 2Tu)", InSymbols},
    {u"Su = "}, {u"Qfu = 0.5", InSymbols}, {u"Qfu1", InSymbols}, {u"Qfu2", InSymbols}, {u"∴ Qfu", InSymbols},
    {u"T1 = ", InSymbols}, {u"∴ T = ", InSymbols}, {u"T = -Tu", InSymbols}, {u"Qsu = ", InSymbols},
    {u"Qu = max", InSymbols}, {u"∴Qu", AfterRelation | InSymbols},
    {u"ND = NL", InSymbols}, {u"MD = 2", InSymbols}, {u"QD = 2", InSymbols},
    {u"d' = RR"}, {u"d = RR"}, {u"aPy", SymbolByNumber}, {u"Ｑy"}, {u"bM = "}, {u"Zy = t"}, {u"bMy = ", 0, 6.5e-3},
    {u"Tu = n･Ab･Fby"}, {u"Nc = Tu + N", InSymbols}, {u"Mu = 2∫"}, {u"Qbu"},
    // The bolt tension and the concrete stress of the round plate take Snc and Inc, printed to four
    // digits.
    {u"T = N{", PowersToFourDigits}, {u"σc = N･Xn", PowersToFourDigits},
};
// clang-format on

const QRegularExpression kRelation(QStringLiteral("[＜＞≦≧]"));

// Any Unicode letter counts, Japanese text included.
bool HasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// A step counts as arithmetic whenever PrintedExpression gives it a value, whatever characters it
// holds; ReadFormula skips a step only when it has letters and is not arithmetic.
bool IsArithmetic(const QString& text) { return PrintedExpression(text).Evaluate().has_value(); }

// The loads of the stress block: printed once, mentioned after it.
bool IsLoadSymbol(const QString& name)
{
    // One of the five names, with an optional x or y and at most one prime: "Qdx'" matches, while
    // "Qdxy" and "Qd''" do not.
    static const QRegularExpression load(QStringLiteral("^(NL|NE|Nd|Md|Qd)[xy]?'?$"));
    return load.match(name).hasMatch();
}

// The column-to-bolt distances of the input block and the diagonal column's own lengths.
bool MustMatchItsPrintedValue(const QString& name)
{
    return name.endsWith(QLatin1Char('\'')) || name == QLatin1String("dt") || name == QLatin1String("dc");
}

// Thousands separators are dropped and the tolerance is half a unit of the last printed digit:
// "1,234.5" gives 1234.5 ± 0.05, and "250" gives 250 ± 0.5.
PrintedValue ValueOf(const QString& digits)
{
    QString plain = digits;
    plain.remove(QLatin1Char(','));
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(plain.size() - 1 - point);
    return {plain.toDouble(), 0.5 * std::pow(10.0, -decimals)};
}

// "name = number" where the number ends the expression: "dt = 250 (mm)", "＞ |Qd| = 73.0 (kN)".
struct Pair {
    QString name;
    // True when the name stands between bars, as |Qd|; Learn compares such a value with the
    // magnitude of the known one and never stores it.
    bool magnitude;
    PrintedValue value;
};
std::vector<Pair> PairsIn(const QString& text)
{
    // The name must open the text or follow a space, comma, parenthesis, ideographic space or 、.
    // The look-ahead drops a number that runs on into digits, letters, "(", "|" or "√", or that an
    // operator follows. So "B = 600×2" is no pair, while "＞ |Qd| = 73.0 (kN)" gives Qd, in bars,
    // 73.0 ± 0.05.
    static const QRegularExpression pair(
        QStringLiteral("(?:^|(?<=[\\s,(（　、]))(\\|?)([A-Za-z][A-Za-z0-9]*'*)\\|?\\s*=\\s*(-?[\\d,]*\\.?\\d+)(?![\\d.,"
                       "A-Za-z(|√]|\\s*[*×･/+＋\\-－^])"));
    std::vector<Pair> pairs;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pairs.push_back({m.captured(2), !m.captured(1).isEmpty(), ValueOf(m.captured(3))});
    }
    return pairs;
}

// What half a unit of the last digit of each number printed in power-of-ten form ("2.267×10^(7)",
// "4.439E+09") moves the value of the text.
double PowerDigitsTolerance(const QString& text)
{
    // A decimal mantissa just before "×10^(" or an E exponent; group 1 holds its decimals.
    static const QRegularExpression mantissa(QStringLiteral("\\d+\\.(\\d+)(?=\\s*×\\s*10\\^\\(|E[+-]\\d)"));
    const std::optional<double> value = PrintedExpression(text).Evaluate();
    if (!value)
        return 0;
    double tolerance = 0;
    for (auto it = mantissa.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Each mantissa in turn is raised by half a unit of its last decimal, reprinted with one
        // more decimal, and the change in the whole value is added. For example, "2.267×10^(7)"
        // becomes "2.2675×10^(7)" and adds 5000.
        const double moved = m.captured(0).toDouble() + 0.5 * std::pow(10.0, -m.capturedLength(1));
        QString changed = text;
        changed.replace(m.capturedStart(0), m.capturedLength(0),
                        QString::number(moved, 'f', static_cast<int>(m.capturedLength(1)) + 1));
        if (const std::optional<double> v = PrintedExpression(changed).Evaluate())
            tolerance += std::fabs(*v - *value);
    }
    return tolerance;
}

// A number printed with float noise: more digits than its value has ("96.39999", "61.85001").
bool ShowsFloatNoise(const QString& text)
{
    // Only numbers with four or more decimals are examined.
    static const QRegularExpression number(QStringLiteral("\\d+\\.(\\d{4,})(?!\\d)"));
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).endsWith(QLatin1Char('0')))
            continue;  // a format's forced decimals
        const double v = m.captured(0).toDouble();
        // Noise means lying within 2e-6 times the number's size (at least 2e-6) of a two-decimal
        // value. "96.39999" lies 1e-5 from 96.40, inside 1.9e-4, so it is flagged; "3.14159" lies
        // 1.6e-3 from 3.14 and is not.
        if (std::fabs(v - std::round(v * 100.0) / 100.0) <= 2e-6 * std::max(1.0, std::fabs(v)))
            return true;
    }
    return false;
}

// Holds references to the lines and findings and a view of the rows, so all three must outlive
// Read; the case name and the learned symbols are its own state.
class CaseReader {
public:
    CaseReader(const std::vector<PrintedLine>& lines, std::span<const FormulaRow> rows, ReworkFindings& out)
        : lines_(lines), rows_(rows), out_(out)
    {}

    void Read()
    {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // A line is a case heading when the next line starts with "柱 "; clearing the symbols
            // keeps one case's values from checking another.
            if (i + 1 < lines_.size() && lines_[i + 1].text.startsWith(QStringLiteral("柱 "))) {
                caseName_ = lines_[i].text;
                symbols_.clear();
            }
            const QString text = lines_[i].text.trimmed();
            if (ShowsFloatNoise(text))
                Fault(text, QStringLiteral("a number shows float noise"));
            // A line that starts with several anchors is counted and read once for each.
            for (std::size_t r = 0; r < rows_.size(); ++r) {
                if (!text.startsWith(QString::fromUtf16(rows_[r].anchor)))
                    continue;
                ++out_.rowCounts[r];
                ReadFormula(Segments(i, rows_[r].flags), rows_[r], text);
            }
            // Learning follows the checks, so a formula is never checked against values printed on
            // its own line.
            Learn(i, text);
        }
    }

private:
    // The formula that starts at line i with the lines that continue it ("= …", or "/ …" when a quotient
    // runs over two lines), up to a comparison (the verdict), split at its "=".
    QStringList Segments(std::size_t i, unsigned flags) const
    {
        QString whole = lines_[i].text;
        for (std::size_t k = i + 1; k < lines_.size(); ++k) {
            const QString next = lines_[k].text.trimmed();
            if (!next.startsWith(QLatin1Char('=')) && !next.startsWith(QLatin1Char('/')))
                break;
            whole += QLatin1Char(' ') + next;
        }
        // AfterRelation drops everything up to and including the first relation sign. Without a
        // sign the text empties, leaving one empty segment and so no substituted line.
        if ((flags & AfterRelation) == AfterRelation) {
            const qsizetype relation = whole.indexOf(kRelation);
            whole = relation < 0 ? QString() : whole.mid(relation + 1);
        }
        // Only the full-width ＜＞ and ≦≧ count as relations, so "<=" in a case line does not cut
        // the formula.
        const qsizetype verdict = whole.indexOf(kRelation);
        QStringList segments = whole.left(verdict < 0 ? whole.size() : verdict).split(QLatin1Char('='));
        // Nameless anchors begin with the formula itself, so an empty name segment keeps that
        // formula at index 1.
        if (flags & Nameless)
            segments.prepend(QString());
        return segments;
    }

    void ReadFormula(const QStringList& s, const FormulaRow& row, const QString& text)
    {
        // After the symbol, the formula in symbols (none when the line substitutes at once); from the first
        // substituted expression on, every step must be arithmetic.
        const qsizetype result = s.size() - 1;
        // Segment 0 is the name and the last segment is the result. For "σc = 2･N×… = 2×200×… =
        // 7.2" there are four segments: first stops at 2, the symbol formula is segment 1, and one
        // substituted step is re-worked.
        qsizetype first = 1;
        while (first < result && HasLetters(s[first]) && !IsArithmetic(s[first]))
            ++first;
        const QString inSymbols = first > 1 ? s[first - 1].trimmed() : QString();
        const bool substitutes = first < result;
        if (substitutes) {
            const QString fault = Rework(s, first, row);
            if (!fault.isEmpty())
                Fault(text, fault);
        } else if (!(row.flags & (InSymbols | MayHaveNoSubstitution))) {
            Fault(text, QStringLiteral("no substituted line"));
        }
        if (!(row.flags & (InSymbols | SymbolByNumber)))
            return;
        if (inSymbols.isEmpty()) {
            Fault(text, QStringLiteral("no formula in symbols"));
            return;
        }
        if (row.flags & InSymbols)
            ReadInSymbols(inSymbols, substitutes ? s[first] : QString(), s.last(), text);
        if (row.flags & SymbolByNumber) {
            if (substitutes)
                ReadSymbolByNumber(inSymbols, s[first], text);
            else
                Fault(text, QStringLiteral("no substituted line"));
        }
    }

    // Every step re-worked: each substituted expression against the next one, the last against the printed
    // result to its last digit, give or take `relative` of it, what coarse powers of ten move it, and the
    // seventh significant digit that a Single is good to.
    static QString Rework(const QStringList& s, qsizetype first, const FormulaRow& row)
    {
        // Consecutive substituted steps must agree within 1e-9 of the next one's size (at least
        // 1e-9). For the last step, 7.23 printed as "7.2" differs by 0.03, inside the half unit
        // 0.05.
        for (qsizetype i = first; i + 1 < s.size(); ++i) {
            const std::optional<double> worked = PrintedExpression(s[i]).Evaluate();
            if (!worked)
                return QStringLiteral("cannot be evaluated: \"%1\"").arg(s[i].trimmed());
            if (i + 2 == s.size()) {
                const std::optional<PrintedValue> printed = LeadingResult(s[i + 1]);
                if (!printed)
                    return QStringLiteral("no printed result: \"%1\"").arg(s[i + 1].trimmed());
                const double allowed = printed->halfUnit * (1 + 1e-9) + 1e-12 +
                                       (row.relative + 5e-7) * std::fabs(printed->value) +
                                       ((row.flags & PowersToFourDigits) ? PowerDigitsTolerance(s[i]) : 0.0);
                if (std::fabs(*worked - printed->value) > allowed)
                    return QStringLiteral("\"%1\" gives %2, printed %3")
                        .arg(s[i].trimmed())
                        .arg(*worked, 0, 'g', 10)
                        .arg(s[i + 1].trimmed());
            } else {
                const std::optional<double> next = PrintedExpression(s[i + 1]).Evaluate();
                if (!next)
                    return QStringLiteral("cannot be evaluated: \"%1\"").arg(s[i + 1].trimmed());
                if (std::fabs(*worked - *next) > 1e-9 * std::max(1.0, std::fabs(*next)))
                    return QStringLiteral("\"%1\" and \"%2\" differ").arg(s[i].trimmed(), s[i + 1].trimmed());
            }
        }
        return QString();
    }

    void ReadInSymbols(const QString& inSymbols, const QString& substituted, const QString& result, const QString& text)
    {
        QStringList unknown;
        const std::optional<WorkedValue> worked = EvaluateWithSymbols(inSymbols, symbols_, &unknown);
        // Names without a learned value are listed in the fault; an empty list means the formula
        // failed for another reason.
        if (!worked) {
            Fault(text, unknown.isEmpty() ? QStringLiteral("\"%1\" cannot be evaluated").arg(inSymbols)
                                          : QStringLiteral("%1 printed nowhere above").arg(unknown.join(", ")));
            return;
        }
        // The target is the first substituted step when there is one; otherwise it is the printed
        // result, whose half unit then widens the allowance.
        double target = 0, allowed = worked->tolerance;
        if (!substituted.isEmpty()) {
            target = *PrintedExpression(substituted).Evaluate();
        } else if (const std::optional<PrintedValue> printed = LeadingResult(result)) {
            target = printed->value;
            allowed += printed->halfUnit;
        } else {
            Fault(text, QStringLiteral("no printed result"));
            return;
        }
        if (std::fabs(worked->value - target) > allowed)
            Fault(text, QStringLiteral("\"%1\" is %2 with the values printed above").arg(inSymbols).arg(worked->value));
    }

    void ReadSymbolByNumber(const QString& inSymbols, const QString& substituted, const QString& text)
    {
        const auto values = SubstitutedValues(inSymbols, substituted);
        if (!values) {
            Fault(text, QStringLiteral("\"%1\" does not lay over \"%2\"").arg(inSymbols, substituted.trimmed()));
            return;
        }
        // Only primed names, dt and dc are compared. A primed name must have been printed above,
        // while an unprinted dt or dc passes; a printed one must agree within its half unit.
        for (auto it = values->begin(); it != values->end(); ++it) {
            if (!MustMatchItsPrintedValue(it.key()))
                continue;
            const auto printed = symbols_.constFind(it.key());
            if (printed == symbols_.constEnd()) {
                if (it.key().endsWith(QLatin1Char('\'')))
                    Fault(text, QStringLiteral("%1 printed nowhere above").arg(it.key()));
            } else if (std::fabs(printed->value - it.value()) > printed->halfUnit) {
                Fault(text, QStringLiteral("%1 is %2 here, printed %3 above")
                                .arg(it.key())
                                .arg(it.value())
                                .arg(printed->value));
            }
        }
    }

    // The values the line prints: "name = number" pairs (a load of the stress block once; after it, what
    // names it must agree), and the result of a formula it starts.
    void Learn(std::size_t i, const QString& text)
    {
        const std::vector<Pair> pairs = PairsIn(text);
        for (const Pair& p : pairs) {
            const auto known = symbols_.constFind(p.name);
            // A pair is stored unless it is a load symbol already known. Other names therefore
            // take the latest value printed, while a load keeps its first one; pairs in bars are
            // never stored.
            if (!IsLoadSymbol(p.name) || known == symbols_.constEnd()) {
                if (!p.magnitude)
                    symbols_.insert(p.name, p.value);
                continue;
            }
            const double value = p.magnitude ? std::fabs(known->value) : known->value;
            // Both half units are allowed because both sides are rounded: |Qd| = 60.0 against a
            // known Qd of -60.04 (± 0.005) differs by 0.04, within 0.055.
            if (std::fabs(value - p.value.value) > p.value.halfUnit + known->halfUnit)
                Fault(text, QStringLiteral("%1%2%1 = %3, printed %4 above")
                                .arg(p.magnitude ? QStringLiteral("|") : QString(), p.name)
                                .arg(p.value.value)
                                .arg(known->value));
        }
        // A line beginning with "=" continues a formula, and a line without "=" holds none, so
        // neither names a result.
        if (text.startsWith(QLatin1Char('=')) || !text.contains(QLatin1Char('=')))
            return;
        const QStringList s = Segments(i, 0);
        static const QRegularExpression symbol(QStringLiteral("^[A-Za-z][A-Za-z0-9]*'*$"));
        QString name = s.first().trimmed();
        if (name.startsWith(QStringLiteral("∴")))
            name = name.mid(1).trimmed();
        const bool paired = std::any_of(pairs.begin(), pairs.end(), [&name](const Pair& p) { return p.name == name; });
        // The result is stored only under a plain symbol, after a leading ∴ is dropped, and only
        // when no pair on this line gave the name and the name is not a load.
        if (s.size() < 2 || paired || !symbol.match(name).hasMatch() || IsLoadSymbol(name))
            return;
        if (const std::optional<PrintedValue> result = LeadingResult(s.last()))
            symbols_.insert(name, *result);
    }

    void Fault(const QString& text, const QString& what)
    {
        // Before the first case heading, the case part of a fault is empty.
        out_.faults << QStringLiteral("%1 | %2 | %3").arg(caseName_, text, what);
    }

    const std::vector<PrintedLine>& lines_;
    std::span<const FormulaRow> rows_;
    ReworkFindings& out_;
    QString caseName_;
    SymbolValues symbols_;
};

}  // namespace

std::span<const FormulaRow> FormulaRows() { return kRows; }

ReworkFindings ReworkReport(const std::vector<PrintedLine>& lines, std::span<const FormulaRow> rows)
{
    ReworkFindings findings;
    // rowCounts is sized to the rows before reading, since Read indexes it by row.
    findings.rowCounts.assign(rows.size(), 0);
    CaseReader(lines, rows, findings).Read();
    return findings;
}

}  // namespace quorvel::test
