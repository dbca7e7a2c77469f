// The anchor-bolt tension of a rectangular plate: the eccentricity against its limits, the neutral-axis
// scan, the bolt tension and stress ratio, the second load set, bad input, and the printed lines.
#include <gtest/gtest.h>

#include <cmath>

#include "prg/calc/anchor_bolt_chapter.h"
#include "prg/calc/anchor_bolt_check.h"
#include "prg/calc/concrete_check.h"
#include "report/chapter_fixture.h"
#include "report/plate_size_rows.h"

namespace quorvel::test {
namespace {

// The H column of the report fixture: plate 600 × 400, two M20 bolts 150 from the centre (du = 150),
// N = 200 kN, M = 80 kN·m, bolt steel 235.
AnchorBoltInputs WorkedExample()
{
    AnchorBoltInputs in;
    in.ColumnType = 1;
    in.Loads = {200, 80, 60};
    in.Bd = 600;
    in.Bw = 400;
    in.du = 150;
    in.nt = 2;
    in.Ab = 314;
    in.F = 235;
    in.ft = 235;
    return in;
}

// The diagonal column of the report fixture along x: B' = 582 across 250, one bolt (M22) with
// dt' = 212.1 and du' = CornerArm = 79.1; N = 150 kN, Md = 40 kN·m, taken whole along the diagonal.
AnchorBoltInputs DiagonalBolt()
{
    AnchorBoltInputs in;
    in.ColumnType = 11;
    in.DirSuffix = QStringLiteral("x");
    in.Loads = {150, 40, 0};
    in.Bd = 582;
    in.Bw = 250;
    in.du = 79.1f;
    in.nt = 1;
    in.Ab = 380;
    in.F = in.ft = 235;
    return in;
}

TEST(AnchorBoltCheck, WorkedExampleInTension)
{
    const AnchorBoltResult r = CheckAnchorBoltTension(WorkedExample());
    // e = 80 × 1000 / 200 = 400 > 600/6 + 150/3 = 150.
    EXPECT_EQ(r.e, 400);
    EXPECT_FLOAT_EQ(r.KernLimit, 100);
    EXPECT_FLOAT_EQ(r.NoTensionLimit, 150);
    ASSERT_EQ(r.Branch, EccentricityBranch::BoltTension);
    // Xn³ + 300·Xn² − 77,715·(450 − Xn) = 0 has its root at 198.2.
    EXPECT_EQ(*r.Xn, 198);
    // Z = 200 × (400 − 300 + 66) / (600 − 150 − 66) = 86.46; T = Z / 2; σt = 43.3 × 1000 / 314.
    EXPECT_FLOAT_EQ(*r.Z, 86.5f);
    EXPECT_FLOAT_EQ(*r.T, 43.3f);
    EXPECT_EQ(*r.σt, 138);
    EXPECT_FLOAT_EQ(*r.Ratio, 0.59f);
    EXPECT_TRUE(r.Passed);
    EXPECT_TRUE(r.PrimeMark.isEmpty());
}

TEST(AnchorBoltCheck, BoltTensionBalancesTheConcreteForce)
{
    // The bolts' lever arm takes du, as the cubic does: then N + Z equals the concrete force
    // σc·b·Xn/2 within the rounding of σc to one decimal. With dt in its place the bolt force of the
    // first row would be 130.5 kN and the sum 330.5 against 274.9.
    struct Row {
        const char* what;
        AnchorBoltInputs in;
        float Xn, Z, T, σt, σc;
    };
    AnchorBoltInputs nearEdge = WorkedExample();  // dcx 200, dtx 250: du = 600/2 − 250 = 50
    nearEdge.du = 50;
    const Row rows[] = {
        {"bolts 50 from the plate edge", nearEdge, 233, 75.2f, 37.6f, 120, 5.9f},
        {"bolt centroid where the bolts are", WorkedExample(), 198, 86.5f, 43.3f, 138, 7.2f},
        {"diagonal column, du' = CornerArm", DiagonalBolt(), 273, 24.4f, 24.4f, 64, 5.1f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const AnchorBoltResult bolt = CheckAnchorBoltTension(row.in);
        ASSERT_TRUE(bolt.InTension());
        EXPECT_EQ(*bolt.Xn, row.Xn);
        EXPECT_FLOAT_EQ(*bolt.Z, row.Z);
        EXPECT_FLOAT_EQ(*bolt.T, row.T);
        EXPECT_EQ(*bolt.σt, row.σt);

        CheckState s;
        StoreAnchorBoltResult(bolt, s);
        const ConcreteResult concrete = CheckConcreteBearingAndShear(ConcreteInputsFor(row.in, s, 14, true));
        ASSERT_TRUE(concrete.σc.has_value());
        EXPECT_FLOAT_EQ(*concrete.σc, row.σc);
        const float halfZone = row.in.Bw * *bolt.Xn / 2.0f / 1000.0f;  // kN per N/mm² of σc
        EXPECT_NEAR(*concrete.σc * halfZone, bolt.N + *bolt.Z, 0.05f * halfZone);
    }
}

TEST(NeutralAxisCubic, ScanEndsWithTheMidpointOfAThousandthBracket)
{
    const float q = 300, K = 77715, c = 450;
    const auto root = SolveNeutralAxisCubic(400, 600, 400, 150, 2, 314);
    ASSERT_TRUE(root.has_value());
    // The cubic changes sign within half a thousandth on either side of the result, not within a tenth
    // of that: the scan stops after the steps 1, 0.1, 0.01 and 0.001.
    EXPECT_LT(NeutralAxisCubic(*root - 0.0005f, q, K, c) * NeutralAxisCubic(*root + 0.0005f, q, K, c), 0.0f);
    EXPECT_NEAR(*root, 198.19f, 0.01f);
    EXPECT_FLOAT_EQ(NeutralAxisCubic(2, 1, 3, 5), 8 + 4 - 9);
}

TEST(NeutralAxisCubic, NoRootWithinThePlateIsNoResult)
{
    struct Row {
        const char* what;
        float e, Bd, b;
    };
    const Row rows[] = {
        {"no plate width", 400, 600, 0},
        {"negative width", 400, 600, -400},
        {"no plate length", 400, 0, 400},
        {"root beyond the plate (e within the limits)", 0, 600, 400},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(SolveNeutralAxisCubic(row.e, row.Bd, row.b, 150, 2, 314).has_value());
    }
}

TEST(NeutralAxisCubic, OnlyPlatesUpToTheLargestScannedHaveARoot)
{
    // e = 1 km puts the root a few metres in on any long plate; beyond the largest scanned plate, or on
    // a plate that is no number, it is not looked for.
    for (const PlateSizeRow& row : PlateSizesAroundTheScanLimit()) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(SolveNeutralAxisCubic(1e6f, row.size, 400, 150, 2, 314).has_value(), row.scanned);
    }
}

TEST(AnchorBoltCheck, TheLimitsDecideTheBranch)
{
    struct Row {
        float N, M;
        float e;
        EccentricityBranch branch;
    };
    const Row rows[] = {
        {200, 20, 100, EccentricityBranch::WithinKern},      // e = B/6: still the first line
        {200, 30, 150, EccentricityBranch::NoBoltTension},   // e = B/6 + du/3: no tension yet
        {200, 30.2f, 151, EccentricityBranch::BoltTension},  // one millimetre more
        {0, 80, 0, EccentricityBranch::WithinKern},          // N = 0 gives e = 0, no division
        {200, -80, -400, EccentricityBranch::WithinKern},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.M);
        AnchorBoltInputs in = WorkedExample();
        in.Loads = {row.N, row.M, 0};
        const AnchorBoltResult r = CheckAnchorBoltTension(in);
        EXPECT_EQ(r.e, row.e);
        EXPECT_EQ(r.Branch, row.branch);
        EXPECT_EQ(r.InTension(), r.Xn.has_value());
    }
}

TEST(AnchorBoltCheck, DoubledLoadsUseTheEffectiveAreaAndTheDesignStrength)
{
    AnchorBoltInputs in = WorkedExample();
    in.LoadSet = DoubledLoadSet;
    in.F = 325;
    const AnchorBoltResult r = CheckAnchorBoltTension(in);
    EXPECT_EQ(r.Ab, 251);  // 0.8 × 314 = 251.2
    EXPECT_EQ(r.ft, 325);
    EXPECT_EQ(*r.σt, 173);  // 43.3 × 1000 / 251 = 172.5
    EXPECT_FLOAT_EQ(*r.Ratio, 0.53f);
}

TEST(AnchorBoltCheck, InputThatLeavesAValueUndefinedFails)
{
    struct Row {
        const char* what;
        float du;
        std::int16_t nt;
        float Ab, ft;
        bool Z, T, σt;
    };
    const Row rows[] = {
        {"bolts inside the compression zone", 600, 2, 314, 235, false, false, false},  // du = 600
        {"no tension-side bolt", 150, 0, 314, 235, true, false, false},
        {"no bolt area", 150, 2, 0, 235, true, true, false},
        {"no allowable tension", 150, 2, 314, 0, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AnchorBoltInputs in = WorkedExample();
        in.du = row.du;
        in.nt = row.nt;
        in.Ab = row.Ab;
        in.ft = row.ft;
        const AnchorBoltResult r = CheckAnchorBoltTension(in);
        EXPECT_EQ(r.Z.has_value(), row.Z);
        EXPECT_EQ(r.T.has_value(), row.T);
        EXPECT_EQ(r.σt.has_value(), row.σt);
        EXPECT_FALSE(r.Ratio.has_value());
        EXPECT_FALSE(r.Passed);

        CheckState s;
        StoreAnchorBoltResult(r, s);
        EXPECT_EQ(std::isnan(s.Z), !row.Z);
    }
}

using AnchorBoltPrintTest = ChapterTest;

TEST_F(AnchorBoltPrintTest, TensionLinesWithTheVerdict)
{
    PrintAnchorBoltTension(writer, CheckAnchorBoltTension(WorkedExample()));
    const QStringList texts = Texts();
    EXPECT_EQ(texts.first(), QStringLiteral("e = |Md| * 1000 / Nd = 80 * 1000 / 200 = 400 (mm)"));
    EXPECT_TRUE(
        texts.contains(QStringLiteral("B/6+du/3 = 600/6 + 150/3 = 150. ＜ e  （アンカーボルトに引っ張り力が生じる）")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 198 (mm)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 200.0×(400-600/2 ＋198/3) / (600-150-198/3)")));

    // The substituted lever arm shows du, the plate edge to the bolts, not dt from the column centre.
    AnchorBoltInputs nearEdge = WorkedExample();
    nearEdge.du = 50;
    PrintAnchorBoltTension(writer, CheckAnchorBoltTension(nearEdge));
    EXPECT_TRUE(Texts().contains(QStringLiteral("= 200.0×(400-600/2 ＋233/3) / (600-50-233/3)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 86.5 / 2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 43.3 (kN)(ボルト1本の引張力)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 43.3 * 1000 / 314")));
    EXPECT_EQ(texts.last(), QStringLiteral("= 138 / 235 = 0.59＜ 1") + VerdictOk);
    EXPECT_EQ(XOf(texts.last()), 43.0f);  // beside "σt/ft", on its line
    EXPECT_EQ(XOf(QStringLiteral("σt/ft")), 30.0f);
    EXPECT_EQ(writer.NGCount, 0);
}

// Under the doubled stresses the lines name ND and MD, and σt shows the effective area it takes: 0.8 × 314
// is 251.2, taken as 251, and 43,300 / 251 = 172.5 prints 173 where 43,300 / 251.2 would give 172.
TEST_F(AnchorBoltPrintTest, DoubledLoadsNameTheirSymbolsAndTheEffectiveAreaTaken)
{
    AnchorBoltInputs in = WorkedExample();
    in.LoadSet = DoubledLoadSet;
    in.F = 325;
    PrintAnchorBoltTension(writer, CheckAnchorBoltTension(in));
    const QStringList texts = Texts();
    EXPECT_EQ(texts.first(), QStringLiteral("e = MD * 1000 / ND = 80 * 1000 / 200 = 400 (mm)"));
    const auto sigma = texts.indexOf(QStringLiteral("σt"));
    ASSERT_GE(sigma, 0);
    EXPECT_EQ(texts.mid(sigma, 4),
              (QStringList{"σt", "= T/(0.8･Ab)", "= 43.3 * 1000 / (0.8×314 ≒ 251)", "= 173 (N/mm"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("= ND(e - D/2 + Xn/3)/(D - du - Xn/3)")));
}

TEST_F(AnchorBoltPrintTest, ARatioOfOneAfterRoundingFails)
{
    AnchorBoltInputs in = WorkedExample();
    in.ft = 138;
    PrintAnchorBoltTension(writer, CheckAnchorBoltTension(in));
    EXPECT_EQ(Texts().last(), QStringLiteral("= 138 / 138 = 1.00≧ 1") + VerdictNg);
    EXPECT_EQ(ng.Items, (QStringList{"1"}));
    EXPECT_EQ(writer.NGCount, 1);
}

TEST_F(AnchorBoltPrintTest, DiagonalColumnWithOneBolt)
{
    // Pattern 11 takes the whole Md: e = 40 × 1000 / 150 = 267 > 582/6 + 79.1/3 = 123.4.
    const AnchorBoltResult r = CheckAnchorBoltTension(DiagonalBolt());
    PrintAnchorBoltTension(writer, r);
    const QStringList texts = Texts();
    EXPECT_EQ(texts.first(), QStringLiteral("e = |Mdx'| * 1000 / Ndx = 40 * 1000 / 150 = 267 (mm)"));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("B'/6+du'/3 = 582/6 + 79.1/3 = 123.4 ＜ e  （アンカーボルトに引っ張り力が生じる）")));
    // One bolt: T = Z, and no line divides Z by n.
    EXPECT_EQ(*r.T, *r.Z);
    const auto perBolt = texts.indexOf(QStringLiteral("= Z/n"));
    ASSERT_GE(perBolt, 0);
    EXPECT_EQ(texts.value(perBolt + 1), QStringLiteral("= 24.4 (kN)(ボルト1本の引張力)"));
}

TEST_F(AnchorBoltPrintTest, CaseLinesWithoutTension)
{
    AnchorBoltInputs in = WorkedExample();
    in.Loads = {200, 20, 0};
    PrintAnchorBoltTension(writer, CheckAnchorBoltTension(in));
    in.Loads = {200, 30, 0};
    PrintAnchorBoltTension(writer, CheckAnchorBoltTension(in));
    EXPECT_EQ(Texts(), (QStringList{
                           "e = |Md| * 1000 / Nd = 20 * 1000 / 200 = 100 (mm)",
                           "e ≦ B/6 = 600/6 =100.  （アンカーボルトに引っ張り力が生じない）",
                           "e = |Md| * 1000 / Nd = 30 * 1000 / 200 = 150 (mm)",
                           "e ≦ B/6+du/3 = 600/6 + 150/3 = 150.  （アンカーボルトに引っ張り力が生じない）",
                       }));
}

TEST_F(AnchorBoltPrintTest, UndefinedValuesPrintAsNotComputableAndFail)
{
    AnchorBoltInputs in = WorkedExample();
    in.du = 600;  // bolts at the compression edge: their lever arm 600 − 600 − Xn/3 is not positive
    PrintAnchorBoltTension(writer, CheckAnchorBoltTension(in));
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("= 計算できません")));
    EXPECT_EQ(texts.last(), QStringLiteral("= 計算できません / 235 = 計算できません") + VerdictNg);
    EXPECT_TRUE(texts.filter(QStringLiteral("nan"), Qt::CaseInsensitive).isEmpty());
    EXPECT_EQ(writer.NGCount, 1);
}

}  // namespace
}  // namespace quorvel::test
