// The round column's base: the circular plate's two checks, the compression angle scan, the maximum
// strengths, and the printed blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "prg/calc/round_base_chapter.h"
#include "prg/calc/round_base_check.h"
#include "report/case_record_fixture.h"
#include "report/chapter_fixture.h"
#include "report/plate_size_rows.h"

namespace quorvel::test {
namespace {

// Pipe 300 on a plate 2R = 500, bolts 50 from the pipe (8 × φ 20 on Rb = 200: m = 5, dt = 177),
// plate 30 thick; bolt and plate steel 235, Fc 21.
CaseWorkingSet RoundCaseOf(const MapCaseRecord& record)
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, record, state);
    DirectionStep(ws, 0);
    return ws;
}

CaseWorkingSet RoundCase()
{
    // clang-format off
    return RoundCaseOf(MapCaseRecord().Set("ptn", 10).Set("Dx", 300).Set("Dy", 10).Set("Bx", 500).Set("By", 50).Set("t", 30)
                           .Set("ntx", 8).Set("BPSFt", 235).Set("ABFt", 235).Set("ABSFt", 235).Set("cFc", 21));
    // clang-format on
}

TEST(RoundBaseCheck, PlateChecksWorkedExample)
{
    const CaseWorkingSet ws = RoundCase();
    ASSERT_EQ(ws.dtl, 50);
    const RoundBasePlate p = ComputeRoundBase(ws, {5.0f, 200}).Plate;
    // Sd = 100: bM = 5 × 100² / 2 × 10⁻⁶ = 0.025; Zy = 900/6 = 150; bMy = 150 × 235 × 10⁻⁶ = 0.03525: OK.
    EXPECT_EQ(p.Sd, 100);
    EXPECT_FLOAT_EQ(*p.bM1, 0.025f);
    EXPECT_EQ(p.Zy1, 150);
    EXPECT_FLOAT_EQ(p.bMy1, 0.03525f);
    EXPECT_TRUE(p.Passed1);
    // P = 314 × 235 × 10⁻³ = 73.79; bM = 73.79 × 50 × 10⁻³ = 3.6895; Zy = 900 × 100 / 6 = 15,000;
    // bMy = 3.525 < bM: NG.
    EXPECT_EQ(p.b, 100);
    EXPECT_FLOAT_EQ(p.P, 73.79f);
    EXPECT_FLOAT_EQ(p.bM2, 3.6895f);
    EXPECT_EQ(p.Zy2, 15000);
    EXPECT_FLOAT_EQ(p.bMy2, 3.525f);
    EXPECT_FALSE(p.Passed2);
}

TEST(RoundBaseCheck, EqualMomentsFail)
{
    // σc such that bM = bMy = 0.03525: w = 0.03525 × 2 / 100² × 10⁶ = 7.05.
    const RoundBasePlate p = ComputeRoundBase(RoundCase(), {7.05f, 200}).Plate;
    EXPECT_FLOAT_EQ(*p.bM1, p.bMy1);
    EXPECT_FALSE(p.Passed1);
}

TEST(RoundBaseCheck, MaximumStrengthWorkedExample)
{
    const RoundBaseStrength s = ComputeRoundBase(RoundCase(), {5.0f, 200}).Strength;
    // Abe = 314; Tu = 5 × 314 × 235 / 1000 = 368.95; Nc = 568.95.
    EXPECT_EQ(s.m, 5);
    EXPECT_EQ(s.Abe, 314);
    EXPECT_FLOAT_EQ(s.Tu, 368.95f);
    EXPECT_FLOAT_EQ(s.Nc, 568.95f);
    // θn/2 − sin 2θn / 4 = 568,950 / (250² × 35.7) = 0.25499 at θn ≈ 0.9745 (55.8°), x = 140.4.
    ASSERT_TRUE(s.Angle.Found);
    EXPECT_NEAR(s.Angle.ThetaN, 0.9745, 0.001);
    EXPECT_NEAR(*s.ThetaDegrees, 55.8, 0.1);
    // Mu = 35.7 × 250³ × C / 4 × 10⁻⁶ + 368.95 × 97 × 10⁻³ with C = sin θn − sin 3θn / 3 ≈ 0.7553.
    EXPECT_NEAR(*s.C, 0.7553, 0.001);
    EXPECT_NEAR(*s.Mu, 141.1, 0.3);
    // Qfu = 0.5 × 568.95 = 284.475; nc = 3: Qbu = 3 × 314 × 235 / √3 × 10⁻³ = 127.81; Qu = Qfu.
    EXPECT_FLOAT_EQ(s.Qfu, 284.475f);
    EXPECT_EQ(s.nc, 3);
    EXPECT_NEAR(s.Qbu, 127.81, 0.01);
    EXPECT_EQ(s.Qu, s.Qfu);
}

TEST(RoundBaseCheck, ShearStrengthWhenEveryBoltIsOnTheTensionSide)
{
    CaseWorkingSet ws = RoundCase();
    ws.TensionBoltCount = ws.BoltCount;
    const RoundBaseStrength s = ComputeRoundBase(ws, {5.0f, 200}).Strength;
    EXPECT_EQ(s.nc, 0);
    EXPECT_EQ(s.Qbu, 0);
    EXPECT_EQ(s.Qu, s.Qfu);
}

TEST(CompressionAngle, ScanPicksTheClosestPointAndKeepsTheFirstOfATie)
{
    // A target of 0 is met where θ → 0, at the plate's edge: the last scan point.
    const CompressionAngle edge = SolveCompressionAngle(0, 200, 21);
    ASSERT_TRUE(edge.Found);
    EXPECT_NEAR(edge.x, 100, 0.1);
    // A force no half circle can carry gives the first point, x = 0.1 (θ just under 90°).
    const CompressionAngle first = SolveCompressionAngle(1e9f, 200, 21);
    ASSERT_TRUE(first.Found);
    EXPECT_FLOAT_EQ(first.x, 0.1f);
    EXPECT_NEAR(first.ThetaN, std::atan(1.0) * 2, 0.002);
}

TEST(CompressionAngle, ScanMatchesTheAreaOfTheCompressedSegment)
{
    // Nc = 0.85·Fc·r²(θ − sinθ·cosθ): the angle the scan finds gives back the force it was given.
    struct Row {
        float Nc, diameter, Fc;
        double degrees;
    };
    const Row rows[] = {
        {831.1f, 600, 24, 53.4},  // the round column of the report fixture
        {568.95f, 500, 21, 55.8},
        {200, 600, 24, 32.0},
        {2000, 600, 24, 75.9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Nc);
        const CompressionAngle a = SolveCompressionAngle(row.Nc, row.diameter, row.Fc);
        ASSERT_TRUE(a.Found);
        EXPECT_NEAR(a.ThetaN * 180 / 3.1415926535, row.degrees, 0.05);
        const double r = row.diameter / 2.0;
        const double segment = r * r * (a.ThetaN - std::sin(a.ThetaN) * std::cos(a.ThetaN));
        EXPECT_NEAR(0.85 * row.Fc * segment / 1000.0, row.Nc, 0.005 * row.Nc);
    }
    // A half circle carries 0.85·Fc·πr²/2; just below it the angle is close to 90°.
    const float halfCircle = static_cast<float>(0.85 * 24 * 3.1415926535 * 300 * 300 / 2 / 1000);
    EXPECT_NEAR(SolveCompressionAngle(halfCircle * 0.999f, 600, 24).ThetaN, 3.1415926535 / 2, 0.01);
}

TEST(CompressionAngle, PlatesTheScanCannotCoverFindNothing)
{
    struct Row {
        const char* name;
        float diameter, Fc;
    };
    const Row rows[] = {
        {"no plate", 0, 21},
        {"plate below 0.2 mm", 0.1f, 21},
        {"concrete without strength", 500, 0},
        {"a plate whose 0.1 mm steps no longer move a Single", 1e7f, 21},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(SolveCompressionAngle(500, row.diameter, row.Fc).Found);
    }
}

TEST(CompressionAngle, OnlyPlatesUpToTheLargestScannedHaveAnAngle)
{
    for (const PlateSizeRow& row : PlateSizesAroundTheScanLimit()) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(SolveCompressionAngle(500, row.size, 21).Found, row.scanned);
    }
}

using RoundBaseChapter = ChapterTest;

TEST_F(RoundBaseChapter, MaximumStrengthOfTheReportFixturesRoundColumn)
{
    // Pipe 318.5 × 10.3 on 2R = 600, 8-M24 (m = 5, dt = 101), N = 300 kN, Fc 24.
    // clang-format off
    const CaseWorkingSet ws =
        RoundCaseOf(MapCaseRecord().Set("ptn", 10).Set("Dx", 318.5).Set("Dy", 10.3).Set("Bx", 600).Set("By", 50).Set("t", 32)
                        .Set("φ", 24).Set("ntx", 8).Set("ABFt", 235).Set("ABSFt", 235).Set("cFc", 24));
    // clang-format on
    const RoundBaseStrength s = ComputeRoundBase(ws, {4.8f, 300}).Strength;
    EXPECT_FLOAT_EQ(s.Nc, 831.1f);
    EXPECT_NEAR(*s.ThetaDegrees, 53.4, 0.05);
    EXPECT_NEAR(*s.Mu, 243.4, 0.05);
    HeadingCounters headings;
    PrintMaximumStrengthChapter(writer, headings, s);
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains("θn = 53.4°"));
    const auto mu = texts.indexOf("   = ");  // Mu; the second is Qbu
    ASSERT_GE(mu, 0);
    EXPECT_EQ(texts.mid(mu + 1, 3), (QStringList{"2.434×10", "2", " (kN･m)"}));
}

TEST_F(RoundBaseChapter, PlateSectionTexts)
{
    HeadingCounters headings;
    headings.SectionNo = 3;
    PrintRoundBasePlateSection(writer, headings, ComputeRoundBase(RoundCase(), {5.0f, 200}).Plate);
    // clang-format off
    EXPECT_EQ(Texts(), (QStringList{
                           "4) ベースプレートの検討",
                           "Sd = 100 (mm)  ,  w = 5.0 (N/mm", "2", ")(等分布とする)",
                           "bM = w･Sd", "2", " / 2 = 5.0 × 100", "2", " / 2 × 10", "-6", " = 0.025 (kN･m)",
                           "ベースプレート厚 t = 30 (mm)",
                           "Zy = t", "2", " / 6 = 30", "2", " / 6 = ", "150 (mm", "3", ")",
                           "bMy = Zy･bFy = 150 × 235 × 10", "-6", " = 0.035 (kN･m)",
                           "よって、  bMy ＞ bM" + VerdictOk,
                           "アンカーボルト軸部が降伏するまでベースプレートが降伏しないように設計する",
                           "a = 50  ,  b = 2a = 100",
                           "P = Ab･ft = 314 × 235 × 10", "-3", " = 73.8 (kN)",
                           "bM = P･a = 73.8 × 10", "3", " × 50 × 10", "-6", " = 3.7 (kN･m)",
                           "Zy = b･t", "2", " / 6 ", " = ", "1.500×10", "4", " (mm", "3", ")",
                           "bMy = Zy･bFy = ", "1.500×10", "4", " × 235 × 10", "-6", " = 3.5", " (kN･m)",
                           "よって、  bMy ＜ bM" + VerdictNg,
                       }));
    // clang-format on
    EXPECT_EQ(headings.SectionNo, 4);
    EXPECT_EQ(ng.Items, QStringList{"1"});
}

TEST_F(RoundBaseChapter, MaximumStrengthTexts)
{
    HeadingCounters headings;
    headings.ChapterNo = 2;
    headings.SectionNo = 4;
    PrintMaximumStrengthChapter(writer, headings, ComputeRoundBase(RoundCase(), {5.0f, 200}).Strength);
    const QStringList texts = Texts();
    EXPECT_EQ(texts.first(), "3. 最大耐力の検討");
    EXPECT_TRUE(texts.contains("1) 最大曲げ耐力 Mu の算定"));
    EXPECT_TRUE(texts.contains("2) 最大せん断耐力 Qu の算定"));
    EXPECT_TRUE(texts.contains("ただし、最大耐力時の柱の軸力は N = 200.0 kN とし、"));
    EXPECT_TRUE(texts.contains("Tu = n･Ab･Fby = 5 × 314 × 235 / 1000 = "));
    EXPECT_TRUE(texts.contains("θn = 55.8°"));
    EXPECT_TRUE(texts.contains(" )(θn / 2 - 0.25sin2θn )"));
    EXPECT_TRUE(texts.contains("Nc = 2( 0.85Fc･r"));
    const auto integral = texts.indexOf("Mu = 2∫0.85Fc･x√( r");
    ASSERT_GE(integral, 0);
    EXPECT_EQ(texts.mid(integral + 1, 4), (QStringList{"2", " - x", "2", " )dx + Tu･dt"}));
    EXPECT_TRUE(texts.contains("Qbu = n･Ab･Ft / √3 = "));
    EXPECT_TRUE(texts.contains("3 × 314 × 235 / √3 × 10"));
    // Qu = Qfu = 284.475 in power-of-ten form.
    const auto qu = texts.indexOf("Qu = max{ Qfu , Qbu } = ");
    ASSERT_GE(qu, 0);
    EXPECT_EQ(texts.mid(qu + 1, 3), (QStringList{"2.845×10", "2", " (kN)"}));
    EXPECT_EQ(headings.ChapterNo, 3);
    EXPECT_EQ(headings.SectionNo, 2);
    EXPECT_TRUE(ng.Items.isEmpty());
}

TEST_F(RoundBaseChapter, AngleThatCannotBeFoundPrintsNotComputable)
{
    CaseWorkingSet ws = RoundCase();
    ws.cFc = 0;
    HeadingCounters headings;
    PrintMaximumStrengthChapter(writer, headings, ComputeRoundBase(ws, {5.0f, 200}).Strength);
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains("θn = 計算できません"));
    EXPECT_TRUE(texts.contains("   = 計算できません"));
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
}

}  // namespace
}  // namespace quorvel::test
