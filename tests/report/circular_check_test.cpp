// The round column base: the neutral-axis scan of the circular plate, the bolt tension and yield
// strength, the concrete stress and the shear yield strength, and their printed lines.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "prg/calc/circular_bolt_chapter.h"
#include "prg/calc/circular_bolt_check.h"
#include "prg/calc/circular_concrete_chapter.h"
#include "prg/calc/circular_concrete_check.h"
#include "report/chapter_fixture.h"
#include "report/plate_size_rows.h"

namespace quorvel::test {
namespace {

// Pipe 318.5 on a plate 2R = 600, eight M24 bolts 50 outside the pipe (Rb = 209.25: five on the tension
// side, dt = 185), bolt steel 235; N = 300 kN, M = 60 kN·m, Q = 40 kN.
CircularBoltInputs RoundBolts()
{
    CircularBoltInputs in;
    in.Loads = {300, 60, 40};
    in.D = 318.5f;
    in.By = 50;
    in.a = 90.75f;
    in.dt = 185;
    in.Ab = 452;
    in.F = 235;
    in.BoltDia = 24;
    in.n = 8;
    in.ABLn = 5;
    return in;
}

CircularConcreteInputs RoundConcrete(const CircularBoltResult& bolt)
{
    CheckState s;
    s.Nd = 300;
    s.Qd = 40;
    StoreCircularBoltResult(bolt, s);
    return CircularConcreteInputsFor(bolt, s, 16);
}

TEST(CircularNeutralAxis, ScanOfTheWorkedExample)
{
    // r = 300, r' = 209.25; the depth that agrees best is 331, deeper than the radius: θ > π/2.
    const CircularNeutralAxis axis = SolveNeutralAxisCircular(318.5f, 50, 90.75f, 452, 8, 185, 200);
    ASSERT_TRUE(axis.Found);
    EXPECT_EQ(axis.Xn, 331);
    EXPECT_FLOAT_EQ(axis.dPrime, 115);
    EXPECT_FLOAT_EQ(axis.d, 485);
    EXPECT_NEAR(axis.CosThetaN, -31.0 / 300.0, 1e-6);  // u = 300 − 331
    EXPECT_NEAR(axis.ThetaN, 1.67431, 1e-5);
    EXPECT_GT(axis.ThetaN, M_PI / 2);
    EXPECT_NEAR(std::cos(axis.ThetaN), axis.CosThetaN, 1e-6);
    EXPECT_NEAR(std::sin(axis.ThetaN), axis.SinThetaN, 1e-6);
}

TEST(CircularNeutralAxis, OnlyAPositiveRequiredDepthIsANeutralAxis)
{
    // Near the compression edge the bolts make Sn negative and the required depth v = r + In/Sn − e
    // negative: the scan meets negative v first. At e = 1000 a v of −434 at x = 434 agrees in
    // magnitude better than any positive one; it is no neutral axis. Far out (e = 100 m) no x
    // requires a positive depth at all.
    struct Row {
        float e;
        bool found;
        float Xn;
    };
    const Row rows[] = {{200, true, 331}, {1000, true, 207}, {100000, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.e);
        const CircularNeutralAxis axis = SolveNeutralAxisCircular(318.5f, 50, 90.75f, 452, 8, 185, row.e);
        EXPECT_EQ(axis.Found, row.found);
        EXPECT_EQ(axis.Xn, row.Xn);
    }
}

TEST(CircularNeutralAxis, NoPlateRetainsNoDepth)
{
    const CircularNeutralAxis axis = SolveNeutralAxisCircular(0, 0, 0, 452, 8, 0, 200);
    EXPECT_FALSE(axis.Found);
    EXPECT_EQ(axis.Xn, 0);
}

TEST(CircularNeutralAxis, OnlyPlatesUpToTheLargestScannedHaveADepth)
{
    // The worked example's pipe and bolts on ever larger plates: beyond the largest scanned plate, or on
    // a plate that is no number, the scan does not start.
    for (const PlateSizeRow& row : PlateSizesAroundTheScanLimit()) {
        SCOPED_TRACE(row.what);
        const CircularNeutralAxis axis = SolveNeutralAxisCircular(318.5f, 50, row.size / 2 - 209.25f, 452, 8, 185, 200);
        EXPECT_EQ(axis.Found, row.scanned);
    }
}

TEST(CircularBoltCheck, TensionAndYieldStrength)
{
    const CircularBoltResult r = CheckCircularBoltTension(RoundBolts());
    EXPECT_EQ(r.e, 200);
    EXPECT_EQ(r.RR, 600);
    EXPECT_EQ(*r.XnCircular, 331);
    EXPECT_NEAR(*r.Snc, 2.2671e7, 1e3);
    EXPECT_NEAR(*r.Inc, 4.4387e9, 1e5);
    // T = 300 × (231 × Snc − Inc) / (154 × Snc + Inc) = 30.198; aPy = 5 × 0.75 × 452 × 235 / 1000.
    EXPECT_NEAR(*r.TCircular, 30.198f, 0.001f);
    EXPECT_EQ(r.A, 452);
    EXPECT_FLOAT_EQ(r.aPy, 398.325f);
    EXPECT_TRUE(r.Passed);
}

TEST(CircularBoltCheck, NoStrengthNeverPasses)
{
    CircularBoltInputs in = RoundBolts();
    in.Loads = {0, 0, 0};  // no axial force: T = 0
    for (const float F : {0.0f, -235.0f}) {
        in.F = F;  // no strength, or a negative one: aPy ≦ 0 has nothing to compare
        const CircularBoltResult r = CheckCircularBoltTension(in);
        EXPECT_EQ(*r.TCircular, 0);
        EXPECT_LE(r.aPy, 0);
        EXPECT_FALSE(r.Passed);
    }
}

TEST(CircularConcreteCheck, StressAndShearYieldStrength)
{
    const CircularConcreteResult r =
        CheckCircularConcreteAndShear(RoundConcrete(CheckCircularBoltTension(RoundBolts())));
    // σc = 1000 × 300 × 331 × 385 / (154 × Snc + Inc) = 4.82; Qy = 0.4 × (300 + 30.198).
    EXPECT_FLOAT_EQ(*r.σc, 4.8f);
    EXPECT_TRUE(r.BearingPassed);
    EXPECT_NEAR(*r.Qy, 132.08f, 0.01f);
    EXPECT_TRUE(r.ShearPassed);
}

TEST(CircularConcreteCheck, EqualValuesPass)
{
    CircularConcreteInputs in = RoundConcrete(CheckCircularBoltTension(RoundBolts()));
    in.fc = 4.8f;
    in.Qd = *CheckCircularConcreteAndShear(in).Qy;
    const CircularConcreteResult r = CheckCircularConcreteAndShear(in);
    EXPECT_TRUE(r.BearingPassed);
    EXPECT_TRUE(r.ShearPassed);
}

using CircularPrintTest = ChapterTest;

TEST_F(CircularPrintTest, NeutralAxisAndYieldStrengthLines)
{
    HeadingCounters headings;
    headings.ChapterNo = 1;
    headings.SectionNo = 2;
    PrintCircularBoltTension(writer, headings, CheckCircularBoltTension(RoundBolts()));
    EXPECT_EQ(headings.ChapterNo, 2);
    EXPECT_EQ(headings.SectionNo, 1);
    const QStringList texts = Texts();
    for (const char* line :
         {"e = |Md| * 1000 / Nd = 60 * 1000 / 300 = 200 (mm)", "d' = RR / 2 - dt = 600 / 2 - 185 = 115 (mm)",
          "d = RR - d' = 600 - 115 = 485 (mm)", "3) 中立軸位置 Xn", "Xn - r + e = In / Sn", "Xn = 331 (mm)",
          "2. 断面設計", "1) アンカーボルトの降伏耐力", "  = 30.198 (kN)",
          "      ここで、θ= 1.67431   Sinθ= 0.99465   Cosθ= -0.10333", "引張側アンカーボルト本数 ABLn = 5 (本)",
          "= ABLn･0.75･Ab･Fby", "= 5 × 0.75 × 452 × 235 / 1000"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line;
    // Snc and Inc in powers of ten: mantissa with "×10", the exponent raised.
    const auto snc = texts.indexOf(QStringLiteral("2.267×10"));
    ASSERT_GE(snc, 0);
    EXPECT_EQ(texts.value(snc + 1), QStringLiteral("7"));
    EXPECT_EQ(texts.last(), QStringLiteral("= 398 (kN) ≧ 30.198 (kN)") + VerdictOk);
}

TEST_F(CircularPrintTest, ConcreteAndShearYieldLines)
{
    HeadingCounters headings;
    headings.SectionNo = 1;
    CircularConcreteInputs in = RoundConcrete(CheckCircularBoltTension(RoundBolts()));
    in.fc = 4.7f;  // below σc: NG
    PrintCircularConcreteAndShear(writer, headings, CheckCircularConcreteAndShear(in));
    EXPECT_EQ(headings.SectionNo, 3);
    const QStringList texts = Texts();
    for (const char* line : {"2) 基礎コンクリートの圧縮応力度σcの検討", "= 300 × 10", " × 331 × ( 200 - 300 + 485 )",
                             "  / ( 4.439E+09 + ( 485 - 331 ) × 2.267E+07 )", "= 2･Fc / 3 = 4.7 (N/mm",
                             ") ＜ 4.8 (N/mm", "3) せん断降伏耐力", "Ｑy"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(texts.last(), QStringLiteral("= 0.4 × ( 300 + 30.198 ) = 132.1 (kN) ＞ |Qd| = 40.0 (kN)") + VerdictOk);
    EXPECT_EQ(ng.Items, QStringList{"1"});
}

// A small moment compresses the whole plate (Xn = 599 of 600): T comes out negative, the bolts are pushed.
// No negative number is marked OK: the yield check says there is no tension, Qy subtracts the push.
TEST_F(CircularPrintTest, APushedBoltGroupHasNoTensionAndNoNegativeNumberIsMarkedOk)
{
    HeadingCounters headings;
    CircularBoltInputs bolts = RoundBolts();
    bolts.Loads = {300, 5, 40};  // e = 17
    const CircularBoltResult bolt = CheckCircularBoltTension(bolts);
    ASSERT_TRUE(bolt.TCircular);
    EXPECT_NEAR(*bolt.TCircular, -67.148, 5e-4);
    PrintCircularBoltTension(writer, headings, bolt);
    CircularConcreteInputs concrete = RoundConcrete(bolt);
    PrintCircularConcreteAndShear(writer, headings, CheckCircularConcreteAndShear(concrete));
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains("  = -67.148 (kN)"));
    EXPECT_TRUE(texts.contains("= 398 (kN) ＞ 0 (kN)（T ＜ 0：引張力は生じない）" + VerdictOk));
    EXPECT_EQ(texts.last(), "= 0.4 × ( 300 - 67.148 ) = 93.1 (kN) ＞ |Qd| = 40.0 (kN)" + VerdictOk);
    static const QRegularExpression negative(QStringLiteral("(^|[=＝ (])-\\d"));
    for (const QString& text : texts.filter(QStringLiteral("ＯＫ")))
        EXPECT_FALSE(negative.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(ng.Items.isEmpty());
}

TEST_F(CircularPrintTest, NegativeMomentsStandInParentheses)
{
    HeadingCounters headings;
    CircularConcreteInputs in = RoundConcrete(CheckCircularBoltTension(RoundBolts()));
    in.Inc = -1.5e6f;
    in.Snc = -2.25e4f;
    PrintCircularConcreteAndShear(writer, headings, CheckCircularConcreteAndShear(in));
    EXPECT_TRUE(Texts().contains(QStringLiteral("  / ( (-1.5E+06) + ( 485 - 331 ) × (-2.25E+04) )")));
}

TEST_F(CircularPrintTest, NoNeutralAxisPrintsItsLineWithNgAndNoValuesThatNeedIt)
{
    struct Row {
        const char* what;
        CircularBoltInputs in;
    };
    CircularBoltInputs noPlate = RoundBolts();
    noPlate.D = noPlate.By = noPlate.a = 0;
    CircularBoltInputs farOut = RoundBolts();
    farOut.Loads = {0.6f, 60, 40};  // e = 100,000: no positive required depth
    const Row rows[] = {{"no plate", noPlate}, {"no positive required depth", farOut}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        surface.Texts.clear();
        ng.Clear();
        writer.NGCount = 0;
        HeadingCounters headings;
        const CircularBoltResult bolt = CheckCircularBoltTension(row.in);
        ASSERT_FALSE(bolt.Axis.Found);
        EXPECT_FALSE(bolt.Passed);
        PrintCircularBoltTension(writer, headings, bolt);
        const QStringList boltTexts = Texts();
        const auto line = boltTexts.indexOf(NeutralAxisNotFoundText + VerdictNg);
        ASSERT_GE(line, 0);
        EXPECT_EQ(boltTexts.value(line - 1), QStringLiteral("これを解いて"));
        // Neither Xn nor the bolt tension at it, nor Snc and the angle.
        EXPECT_TRUE(boltTexts.filter(QRegularExpression(QStringLiteral("^(Xn = |T = N|  = |Snc|.*ここで)"))).isEmpty());
        EXPECT_EQ(ng.Items.size(), 2);  // the axis, and aPy against no T

        PrintCircularConcreteAndShear(writer, headings, CheckCircularConcreteAndShear(RoundConcrete(bolt)));
        const QStringList texts = Texts();
        EXPECT_TRUE(texts.filter(QStringLiteral("nan"), Qt::CaseInsensitive).isEmpty());
        EXPECT_TRUE(texts.filter(QStringLiteral("inf"), Qt::CaseInsensitive).isEmpty());
        EXPECT_EQ(writer.NGCount, 4);  // the axis, bolt yield, concrete, shear yield
    }
}

}  // namespace
}  // namespace quorvel::test
