// The printed formulas re-worked as a checking engineer does (formula_checks.h): in the golden texts of
// the two fixture projects (which the report-dump tests hold equal to the report as laid out), and in
// the report of cases written from a fixed seed over every pattern, design policy and load band.
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>
#include <cmath>
#include <optional>

#include "prg/calc/collapse_chapter.h"
#include "prg/calc/computed_value.h"
#include "prg/calc/pass_loads.h"
#include "prg/state/column_base_pattern.h"
#include "report/formula_checks.h"
#include "report/generated_cases.h"
#include "report/printed_expression.h"
#include "report/report_run_fixture.h"
#include "tools/report_dump/text_dump.h"

namespace quorvel::test {
namespace {

// The faults, the first few in full.
std::string Listed(const QStringList& faults)
{
    QStringList shown = faults.mid(0, 40);
    if (faults.size() > shown.size())
        shown << QStringLiteral("… and %1 more").arg(faults.size() - shown.size());
    return shown.join(QLatin1Char('\n')).toStdString();
}

TEST(PrintedFormulas, ExpressionsAsPrinted)
{
    const SymbolValues symbols = {
        {"Md", {-33.6, 0.05}}, {"Nd", {455, 0.05}},  {"Qsu", {79.7, 0.05}},  {"Qfu", {0, 0.05}},
        {"NL", {300, 0.05}},   {"NE", {-100, 0.05}}, {"dt'", {212.1, 0.05}},
    };
    const struct {
        const char16_t* text;
        std::optional<double> value;
        bool withSymbols = false;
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
        {u"-147.6 - (-200.0)", 52.4},
        {u"n･Ab", std::nullopt},
        {u"(2×400×1000 /(3b(450/2-90.0)", std::nullopt},
        {u"(1 + 2", std::nullopt},
        {u"|Md| * 1000 / Nd", 33.6 * 1000 / 455, true},
        {u"Md * 1000 / Nd", -33.6 * 1000 / 455, true},
        {u"2|Md|", 67.2, true},
        {u"NL-2|NE|", 100.0, true},
        {u"max(Qsu,Qfu)", 79.7, true},
        {u"2dt'", 424.2, true},
        {u"|Md", std::nullopt, true},
        {u"Md * Mu", std::nullopt, true},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        const std::optional<double> v = PrintedExpression(text, row.withSymbols ? &symbols : nullptr).Evaluate();
        ASSERT_EQ(v.has_value(), row.value.has_value());
        if (v) {
            EXPECT_NEAR(*v, *row.value, 1e-9 * std::fabs(*row.value));
        }
    }
}

// Every formula of the table is read in the fixture reports, so that none passes by being found nowhere;
// only the axial ranges neither project reaches, and a box column's Mpc with N into its flanges, are
// left to the generated cases.
TEST(PrintedFormulas, FixtureReportsReworkToTheLastDigit)
{
    const QStringList unreached = {QStringLiteral("Mu = N･dt"), QStringLiteral("Mu = (N + 2Tu)"),
                                   QStringLiteral("T = -Tu"), QStringLiteral("∴Mpc = (Ny")};
    std::vector<int> read(FormulaRows().size(), 0);
    for (const char* golden : {"three-cases.report.txt", "more-patterns.report.txt"}) {
        SCOPED_TRACE(golden);
        const ReworkFindings findings = ReworkReport(PrintedLinesOf(GoldenRows(QLatin1String(golden))), FormulaRows());
        EXPECT_TRUE(findings.faults.isEmpty()) << Listed(findings.faults);
        for (std::size_t r = 0; r < read.size(); ++r)
            read[r] += findings.rowCounts[r];
    }
    for (std::size_t r = 0; r < read.size(); ++r) {
        const QString anchor = QString::fromUtf16(FormulaRows()[r].anchor);
        if (unreached.contains(anchor)) {
            EXPECT_EQ(read[r], 0) << anchor.toStdString() << " is printed now: read it here";
        } else {
            EXPECT_GT(read[r], 0) << anchor.toStdString() << " is printed nowhere";
        }
    }
}

// The first line of a case that says where e stands: that of the design loads.
QString EccentricityLine(const QStringList& texts)
{
    for (const QString& text : texts)
        if (text.contains(QStringLiteral("（アンカーボルトに引っ張り力が")))
            return text;
    return QString();
}

bool Contains(const QStringList& texts, const QString& part)
{
    return std::any_of(texts.begin(), texts.end(), [&part](const QString& t) { return t.contains(part); });
}

// The lines of each case, by its caption.
QMap<QString, QStringList> LinesByCase(const std::vector<PrintedLine>& lines)
{
    QMap<QString, QStringList> cases;
    QString caption;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size() && lines[i + 1].text.startsWith(QStringLiteral("柱 ")))
            caption = lines[i].text;
        cases[caption] << lines[i].text.trimmed();
    }
    return cases;
}

// Each case lands in the band it was written for.
void ExpectBands(const std::vector<GeneratedCase>& cases, const std::vector<PrintedLine>& lines)
{
    const QMap<QString, QStringList> byCase = LinesByCase(lines);
    int doubledRuns = 0;
    for (const GeneratedCase& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const QStringList texts = byCase.value(c.caption);
        ASSERT_FALSE(texts.isEmpty());
        // Every value computed, every case checked; a squashed column is a verdict of its own.
        EXPECT_EQ(texts.filter(NotComputableText), texts.filter(SquashedColumnText));
        if (c.pattern != pattern::Typ6) {
            const QString line = EccentricityLine(texts);
            const bool noTension = line.startsWith(QStringLiteral("e ≦ B"));
            const bool partial = line.contains(QStringLiteral("du"));
            const bool expected[] = {noTension && !partial, noTension && partial,
                                     line.contains(QStringLiteral("＜ e"))};
            EXPECT_TRUE(expected[static_cast<int>(c.eccentricity)]) << line.toStdString();
        }
        EXPECT_EQ(Contains(texts, NetTensionText), c.axial == AxialBand::NetTension || c.axial == AxialBand::RangeR3);
        // R1 is aimed at the column the earthquake presses and reached by no other band; R3 at the one it
        // lifts, where a large NE of another band may take it too, never the pressed one. (No generated
        // case leaves a column outside every range: the unit tests print those.)
        const auto tension = texts.indexOf(QStringLiteral("2) 柱脚の保有耐力接合の検討（引張側柱）"));
        const QStringList pressed = tension < 0 ? texts : texts.mid(0, tension);
        const QStringList lifted = tension < 0 ? QStringList() : texts.mid(tension);
        EXPECT_EQ(Contains(pressed, QStringLiteral("Nu-Tu ＜ N ≦ Nu だから")), c.axial == AxialBand::RangeR1);
        EXPECT_FALSE(Contains(lifted, QStringLiteral("Nu-Tu ＜ N ≦ Nu だから")));
        if (c.axial == AxialBand::RangeR3) {
            EXPECT_TRUE(Contains(lifted, QStringLiteral("-2Tu ＜ N ≦ -Tu だから")));
        }
        EXPECT_FALSE(Contains(pressed, QStringLiteral("-2Tu ＜ N ≦ -Tu だから")));
        EXPECT_EQ(Contains(texts, QStringLiteral("Md = -")) || Contains(texts, QStringLiteral("Mdx = -")), c.negative);
        EXPECT_EQ(Contains(texts, QStringLiteral("リブプレートの検討")), c.ribs);
        doubledRuns += Contains(texts, QStringLiteral("e = MD")) ? 1 : 0;
    }
    EXPECT_GT(doubledRuns, 0);
}

TEST_F(ReportRunTest, GeneratedCasesReworkToTheLastDigit)
{
    const std::vector<GeneratedCase> cases = GeneratedCases(20080317, 2);
    UseCases(FieldsOf(cases));
    ASSERT_TRUE(Run());
    const std::vector<PrintedLine> lines = PrintedLinesOf(tools::ReportTextLines(*surface));
    ExpectBands(cases, lines);

    const ReworkFindings findings = ReworkReport(lines, FormulaRows());
    EXPECT_TRUE(findings.faults.isEmpty()) << findings.faults.size() << " faults\n" << Listed(findings.faults);
    for (std::size_t r = 0; r < FormulaRows().size(); ++r)
        EXPECT_GT(findings.rowCounts[r], 0)
            << QString::fromUtf16(FormulaRows()[r].anchor).toStdString() << " is printed nowhere";
}

}  // namespace
}  // namespace quorvel::test
