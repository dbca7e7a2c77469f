// The printed formulas re-worked as a checking engineer does: each line that substitutes numbers into a
// formula is evaluated from the numbers printed on it and compared with the result printed after it, to
// the result's last digit. Read from the golden texts of the two fixture projects (which the report-dump
// tests hold equal to the report as laid out).
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <optional>
#include <vector>

namespace quorvel::test {
namespace {

// One line of the report as a reader sees it: the texts of one baseline joined, superscripts written
// "^(…)" behind the text they follow.
struct PrintedLine {
    int page = 0;
    QString text;
};

std::vector<PrintedLine> ReadPrintedLines(const QString& goldenName)
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/tests/report/fixtures/") + goldenName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << goldenName.toStdString();
    std::vector<PrintedLine> lines;
    float lineY = 0, lineSize = 0;
    for (const QString& row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList f = row.split(QLatin1Char('\t'));
        if (f.size() < 5)
            continue;
        const int page = f[0].toInt();
        const float y = f[2].toFloat(), size = f[3].toFloat();
        const QString text = f.mid(4).join(QLatin1Char('\t'));
        const bool samePage = !lines.empty() && lines.back().page == page;
        if (samePage && size < lineSize && y < lineY && lineY - y < 2.0f) {
            lines.back().text += QStringLiteral("^(") + text.trimmed() + QStringLiteral(")");
        } else if (samePage && std::fabs(y - lineY) < 0.01f) {
            QString& joined = lines.back().text;
            if (!joined.endsWith(QLatin1Char(' ')) && !text.startsWith(QLatin1Char(' ')))
                joined += QLatin1Char(' ');
            joined += text;
        } else {
            lines.push_back({page, text});
            lineY = y;
            lineSize = size;
        }
    }
    return lines;
}

// Arithmetic as printed: numbers with thousands separators, + ＋ - － × * ･ /, brackets, "^" powers,
// √, and a product written without a sign ("2(3 + 4)").
class PrintedExpression {
public:
    explicit PrintedExpression(const QString& text) : s_(text) {}

    // The value of the whole text, or nothing when any of it is not arithmetic.
    std::optional<double> Evaluate()
    {
        pos_ = 0;
        const std::optional<double> v = Sum();
        SkipBlanks();
        if (!v || pos_ != s_.size())
            return std::nullopt;
        return v;
    }

private:
    void SkipBlanks()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }
    bool Take(QStringView signs)
    {
        SkipBlanks();
        if (pos_ < s_.size() && signs.contains(s_[pos_])) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool StartsOperand()
    {
        SkipBlanks();
        return pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char('.') ||
                                    s_[pos_] == QLatin1Char('(') || s_[pos_] == QChar(0x221A));
    }
    std::optional<double> Sum()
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
    std::optional<double> Product()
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
    std::optional<double> Power()
    {
        const std::optional<double> base = Unary();
        if (!base || !Take(u"^"))
            return base;
        const std::optional<double> exponent = Unary();
        if (!exponent)
            return std::nullopt;
        return std::pow(*base, *exponent);
    }
    std::optional<double> Unary()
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
        return Number();
    }
    // "(0.8×452 ≒ 362)": the value taken, which must be the one before it rounded at its last digit.
    std::optional<double> Approximately(double exact)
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
    std::optional<double> Number()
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

    QString s_;
    qsizetype pos_ = 0;
};

// A result as printed at the start of a text ("77,344 (N)", "5.311×10^(2) (kN)", "1.87≧ 1"): its value
// and half a unit of its last digit.
struct PrintedResult {
    double value = 0;
    double halfUnit = 0;
};

std::optional<PrintedResult> LeadingResult(const QString& text)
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
    return PrintedResult{v * std::pow(10.0, exponent), 0.5 * std::pow(10.0, exponent - decimals)};
}

// The formula that starts at the `occurrence`-th line beginning with `anchor`, with the lines that continue
// it ("= …", or "/ …" when a quotient runs over two lines), up to a comparison (the verdict), split at its
// "=": the symbol, the formula in symbols, the substituted expressions, the result.
QStringList FormulaSegments(const std::vector<PrintedLine>& lines, const QString& anchor, int occurrence)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].text.trimmed().startsWith(anchor) || --occurrence > 0)
            continue;
        QString whole = lines[i].text;
        for (std::size_t k = i + 1; k < lines.size(); ++k) {
            const QString next = lines[k].text.trimmed();
            if (!next.startsWith(QLatin1Char('=')) && !next.startsWith(QLatin1Char('/')))
                break;
            whole += QLatin1Char(' ') + next;
        }
        static const QRegularExpression comparison(QStringLiteral("[＜＞≦≧]"));
        const qsizetype verdict = whole.indexOf(comparison);
        return whole.left(verdict < 0 ? whole.size() : verdict).split(QLatin1Char('='));
    }
    return {};
}

bool HasLetters(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// Every step of the formula re-worked: each substituted expression against the next one, the last against
// the printed result to its last digit (give or take `relative` of it where the inputs are printed coarser
// than the result). Returns what a reader would stop at, empty when nothing.
QString ReworkFormula(const QStringList& segments, double relative)
{
    // After the symbol, the formula in symbols (none when the line substitutes at once); from the first
    // substituted expression on, every step must be arithmetic.
    qsizetype first = 1;
    while (first < segments.size() && HasLetters(segments[first]) && !PrintedExpression(segments[first]).Evaluate())
        ++first;
    if (first + 1 >= segments.size())
        return QStringLiteral("no substituted line");
    for (qsizetype i = first; i + 1 < segments.size(); ++i) {
        const std::optional<double> worked = PrintedExpression(segments[i]).Evaluate();
        if (!worked)
            return QStringLiteral("cannot be evaluated: \"%1\"").arg(segments[i].trimmed());
        const bool last = i + 2 == segments.size();
        if (last) {
            const std::optional<PrintedResult> printed = LeadingResult(segments[i + 1]);
            if (!printed)
                return QStringLiteral("no printed result: \"%1\"").arg(segments[i + 1].trimmed());
            const double allowed = printed->halfUnit * (1 + 1e-9) + 1e-12 + relative * std::fabs(printed->value);
            if (std::fabs(*worked - printed->value) > allowed)
                return QStringLiteral("\"%1\" gives %2, printed %3")
                    .arg(segments[i].trimmed())
                    .arg(*worked, 0, 'g', 10)
                    .arg(segments[i + 1].trimmed());
        } else {
            const std::optional<double> next = PrintedExpression(segments[i + 1]).Evaluate();
            if (!next)
                return QStringLiteral("cannot be evaluated: \"%1\"").arg(segments[i + 1].trimmed());
            if (std::fabs(*worked - *next) > 1e-9 * std::max(1.0, std::fabs(*next)))
                return QStringLiteral("\"%1\" and \"%2\" differ").arg(segments[i].trimmed(), segments[i + 1].trimmed());
        }
    }
    return QString();
}

TEST(PrintedFormulas, ExpressionsAsPrinted)
{
    const struct {
        const char16_t* text;
        std::optional<double> value;
    } rows[] = {
        {u"2×400×1000/(3×450×(450/2-90.0))", 2.0 * 400 * 1000 / (3.0 * 450 * 135)},
        {u"1,148/6,146", 1148.0 / 6146},
        {u"32^(2) / 6", 1024.0 / 6},
        {u"5.311×10^(2) + 300", 831.1},
        {u"0.4 × ( 400 + 51.23 )", 180.492},
        {u"2(3 + 4)", 14.0},
        {u"158.8 * 1000 / (0.8×452 ≒ 362)", 158800.0 / 362},
        {u"(0.8×452 ≒ 361)", std::nullopt},
        {u"( 4.439E+09 + 2.267E+07 )", 4.46167e9},
        {u"150.＋(500.0－147.6)", 502.4},
        {u"n･Ab", std::nullopt},
        {u"(2×400×1000 /(3b(450/2-90.0)", std::nullopt},
        {u"(1 + 2", std::nullopt},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        const std::optional<double> v = PrintedExpression(text).Evaluate();
        ASSERT_EQ(v.has_value(), row.value.has_value());
        if (v) {
            EXPECT_NEAR(*v, *row.value, 1e-9 * std::fabs(*row.value));
        }
    }
}

TEST(PrintedFormulas, EverySubstitutedLineGivesThePrintedResult)
{
    struct Row {
        const char16_t* anchor;  // the start of the formula's first line
        int occurrence;          // 0: every line that starts so
        double relative = 0;     // the result's error allowed beyond its last digit: inputs printed coarser
    };
    // "T = Z/n" substitutes nothing with one tension bolt (cases 3 and 6): only the first of each project.
    // Kept out: "Zy = b･t² / 6" of the round plate has no substituted line; "Qu = max…" picks a value.
    // clang-format off
    const Row rows[] = {
        {u"Kbs ", 0}, {u"e = ", 0}, {u"Z =ΣT", 0}, {u"T = Z/n", 1}, {u"σt = T/", 0}, {u"σt/ft", 0},
        {u"σc = 2･N", 0}, {u"σc = (N/", 0}, {u"Qa", 0},
        {u"λ", 0}, {u"Mmax", 0}, {u"Z = t^(2)", 0}, {u"σb = M", 0}, {u"fb1", 0}, {u"σb/fb1", 0},
        {u"P = Ab･ft", 0}, {u"M = P･g", 0}, {u"有効幅", 0}, {u"Z = B･t", 0},
        {u"P = Bpx", 0}, {u"τ = P", 0}, {u"τ/fs", 0}, {u"b/t", 0}, {u"L = h", 0}, {u"ΣaL", 0},
        {u"σs = P", 0}, {u"σs/fs", 0},
        {u"N = NL", 0}, {u"N/Ny = ", 0}, {u"Aw/2A = ", 0}, {u"∴Mpc = 1.14", 0}, {u"1.2Mpc", 0}, {u"1.3Mpc", 0},
        {u"Nu = 0.85", 0}, {u"Tu = n･A･Ft", 0}, {u"Mu = (", 0}, {u"Su = ", 0}, {u"Qfu1", 0}, {u"Qfu2", 0},
        {u"T1 = ", 0}, {u"Qsu = ", 0}, {u"ND = NL", 0}, {u"MD = 2Md", 0}, {u"QD = 2Qd", 0},
        {u"d' = RR", 0}, {u"d = RR", 0}, {u"aPy", 0}, {u"Ｑy", 0}, {u"bM = ", 0}, {u"Zy = t", 0}, {u"bMy = ", 0},
        {u"Tu = n･Ab･Fby", 0}, {u"Nc = Tu + N", 0}, {u"Mu = 2∫", 0}, {u"Qfu = 0.5", 0}, {u"Qbu", 0},
        // The bolt tension and the concrete stress of the round plate take Snc and Inc, printed to four
        // digits.
        {u"T = N{", 0, 1e-3}, {u"σc = N･Xn", 0, 1e-3},
    };
    // clang-format on
    const char* goldens[] = {"three-cases.report.txt", "more-patterns.report.txt"};
    std::vector<std::vector<PrintedLine>> reports;
    for (const char* golden : goldens)
        reports.push_back(ReadPrintedLines(QLatin1String(golden)));
    for (const Row& row : rows) {
        const QString anchor = QString::fromUtf16(row.anchor);
        int found = 0;
        for (std::size_t g = 0; g < reports.size(); ++g) {
            for (int n = 1;; ++n) {
                if (row.occurrence != 0 && n != row.occurrence)
                    continue;
                const QStringList segments = FormulaSegments(reports[g], anchor, n);
                if (segments.isEmpty())
                    break;
                ++found;
                SCOPED_TRACE(
                    QStringLiteral("%1, \"%2\" no. %3").arg(QLatin1String(goldens[g]), anchor).arg(n).toStdString());
                EXPECT_EQ(ReworkFormula(segments, row.relative).toStdString(), "")
                    << segments.join(QLatin1Char('=')).toStdString();
                if (row.occurrence != 0)
                    break;
            }
        }
        EXPECT_GT(found, 0) << anchor.toStdString() << " is printed nowhere";
    }
}

}  // namespace
}  // namespace quorvel::test
