// Base-plate bending: the compression-side panel and the tension-side strip, their ratios and verdicts,
// the printed section, and input that leaves a value undefined.
#include <gtest/gtest.h>

#include <limits>

#include "prg/calc/base_plate_chapter.h"
#include "prg/calc/base_plate_check.h"
#include "report/chapter_fixture.h"

namespace quorvel::test {
namespace {

// A rectangular-plate case in the x direction: column Dx × Dy on a plate Bx × By of thickness t.
CaseWorkingSet Plate(std::int16_t pattern, float Dx, float Dy, float Bx, float By, float t = 25, float BPFt = 235)
{
    CaseWorkingSet ws;
    ws.ColumnType = pattern;
    ws.D = {Dx, Dy};
    ws.PlateLength = Bx;
    ws.PlateWidth = By;
    ws.t = t;
    ws.BPFt = BPFt;
    ws.Ab = 353;
    ws.ABSFt = 235;
    ws.BoltDia = 24;
    ws.CurrentDt = 210;
    ws.CurrentDc = 150;
    return ws;
}

const PlateCoefficientTables Tables = BuildPlateCoefficientTables();

BasePlateCheckResult Check(const CaseWorkingSet& ws, float sigmaC, float e = 0, float noTensionLimit = 100)
{
    return ComputeBasePlateCheck(Tables, ws, 0, {sigmaC, e, noTensionLimit});
}

TEST(BasePlateCheck, CantileverPanelWorkedExample)
{
    // Pattern 5: Lx = Dy = 150, Ly = (500 − 300)/2 = 100; Mmax = 10 × 100² = 100,000; Z = 625/6 → 104;
    // σb = 961.5 → 962; fb1 = 235 × 1.5/1.3 = 271.2 → 271; 962/271 = 3.550 → 3.55, NG.
    const BasePlateCheckResult r = Check(Plate(5, 300, 150, 500, 400), 10);
    ASSERT_TRUE(r.Checked);
    const PlateCompressionSide& c = r.Compression;
    EXPECT_EQ(c.Panel.code, QStringLiteral("1"));
    EXPECT_EQ(c.L, 100);
    EXPECT_EQ(c.Mmax, 100000);
    EXPECT_EQ(c.Z, 104);
    EXPECT_EQ(c.SigmaB, 962);
    EXPECT_EQ(c.Fb1, 271);
    EXPECT_EQ(c.Ratio, 3.55f);
    EXPECT_FALSE(c.Passed);
    EXPECT_FALSE(r.TensionSide);
}

TEST(BasePlateCheck, ShorterSideAndPrintedRatioByPanel)
{
    struct Row {
        const char* name;
        CaseWorkingSet ws;
        const char* code;
        float L;
        float lambda;  // printed, not capped
        float beta;    // from the capped ratio
        float Mmax;    // σc 10 × β × L²
    };
    const Row rows[] = {
        // Lx = 500, Ly = 100: λ 5.0 printed, β of 4.0.
        {"longer Lx", Plate(7, 300, 300, 1300, 500), "22", 100, 5.0f, 0.490f, 49000},
        {"equal sides", Plate(3, 300, 300, 500, 200), "22", 100, 1.0f, 0.290f, 29000},
        // Lx = 100, Ly = 250: λ 2.5 printed, β of the capped 2.0.
        {"three sides, short free", Plate(1, 200, 500, 600, 600), "31S", 100, 2.5f, 0.330f, 33000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PlateCompressionSide c = Check(row.ws, 10).Compression;
        EXPECT_EQ(c.Panel.code, QString::fromLatin1(row.code));
        EXPECT_EQ(c.L, row.L);
        EXPECT_EQ(c.Lambda, row.lambda);
        EXPECT_EQ(c.Panel.beta, row.beta);
        EXPECT_EQ(c.Mmax, row.Mmax);
    }
}

TEST(BasePlateCheck, RatioIsJudgedAfterRoundingToTwoDecimals)
{
    // t = 30: Z = 150; L = 100 on a cantilever. σb 270 / 271 = 0.9963 → 1.00 fails; 269 → 0.99 passes.
    const CaseWorkingSet ws = Plate(5, 300, 150, 500, 400, 30);
    const PlateCompressionSide fails = Check(ws, 4.05f).Compression;
    EXPECT_EQ(fails.SigmaB, 270);
    EXPECT_EQ(fails.Ratio, 1.0f);
    EXPECT_FALSE(fails.Passed);
    const PlateCompressionSide passes = Check(ws, 4.035f).Compression;
    EXPECT_EQ(passes.SigmaB, 269);
    EXPECT_EQ(passes.Ratio, 0.99f);
    EXPECT_TRUE(passes.Passed);
}

TEST(BasePlateCheck, TensionSideOnlyWhenTheEccentricityPassesTheLimit)
{
    const CaseWorkingSet ws = Plate(5, 300, 150, 500, 400);
    EXPECT_FALSE(Check(ws, 10, 150, 150).TensionSide);
    const BasePlateCheckResult r = Check(ws, 10, 151, 150);
    ASSERT_TRUE(r.TensionSide);
    // g = 210 − 150 = 60: P = 353 × 235 = 82,955; M = 4,977,300; B = 144; Z = 144 × 625/6 = 15,000;
    // σb = 331.8 → 332; 332/271 = 1.225 → 1.23, NG.
    const PlateTensionSide& s = r.Tension;
    EXPECT_EQ(s.g, 60);
    EXPECT_EQ(s.P, 82955);
    EXPECT_EQ(s.M, 4977300);
    EXPECT_EQ(s.B, 144);
    EXPECT_EQ(s.Z, 15000);
    EXPECT_EQ(s.SigmaB, 332);
    EXPECT_EQ(s.Ratio, 1.23f);
    EXPECT_FALSE(s.Passed);
}

TEST(BasePlateCheck, TensionSideWithoutALeverFails)
{
    // g = dt − dc (pattern 11: dt' − D/2) not positive: M = P·g would be 0 or negative and pass
    // whatever the plate; the check cannot be made.
    struct Row {
        const char* what;
        std::int16_t pattern;
        float dt, dc, dtPrime;
        float g;
    };
    const Row rows[] = {
        {"bolts on the column face line", 5, 150, 150, 0, 0},
        {"bolts inside the column", 5, 120, 150, 0, -30},
        {"diagonal column, bolt on the column face", 11, 0, 0, 150, 0},
        {"diagonal column, bolt inside the column", 11, 0, 0, 137.5f, -12.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CaseWorkingSet ws = Plate(row.pattern, 300, 150, 500, 400);
        ws.CurrentDt = row.dt;
        ws.CurrentDc = row.dc;
        ws.CornerLength = 80;
        ws.dtPrime = row.dtPrime;
        const BasePlateCheckResult r = Check(ws, 10, 200, 100);
        ASSERT_TRUE(r.TensionSide);
        EXPECT_EQ(r.Tension.g, row.g);
        EXPECT_TRUE(r.Tension.NoLever);
        EXPECT_FALSE(r.Tension.Ratio.has_value());
        EXPECT_FALSE(r.Tension.Passed);
    }
}

TEST(BasePlateCheck, DiagonalColumnMeasuresTheBoltFromTheColumnFaceAndTakesTheCornerPanel)
{
    // The tension-side lever is dt' − D/2 = 212.1 − 125 = 87.1, to the column's face, not the corner
    // arm (the bolt to the end of the area-equivalent strip), which stops short of the plate's corner.
    CaseWorkingSet ws = Plate(11, 250, 250, 0, 0);
    ws.CornerLength = 80;
    ws.CornerArm = 45;
    ws.dtPrime = 212.1f;
    const BasePlateCheckResult r = Check(ws, 10, 200, 100);
    EXPECT_EQ(r.Compression.Panel.code, QStringLiteral("1"));
    EXPECT_EQ(r.Compression.Panel.Lx, 250);
    EXPECT_EQ(r.Compression.Panel.Ly, 80);
    EXPECT_EQ(r.Compression.L, 80);
    EXPECT_FLOAT_EQ(r.Tension.g, 87.1f);
    EXPECT_EQ(r.Tension.B, 198);  // φ + 2g = 24 + 174.2, whole mm
}

TEST(BasePlateCheck, RoundColumnHasNoRectangularPlate) { EXPECT_FALSE(Check(Plate(10, 300, 12, 500, 50), 10).Checked); }

TEST(BasePlateCheck, InputThatLeavesAValueUndefinedFails)
{
    struct Row {
        const char* name;
        CaseWorkingSet ws;
        float sigmaC;
        bool compressionRatio, tensionRatio;
    };
    CaseWorkingSet noWidth = Plate(5, 300, 150, 500, 400);
    noWidth.CurrentDt = 138;  // g = −12: B = 2g + φ = 0
    const Row rows[] = {
        {"plate 1 mm thick: Z = 0.17 → 0", Plate(5, 300, 150, 500, 400, 1), 10, false, true},
        {"plate steel without strength", Plate(5, 300, 150, 500, 400, 25, 0), 10, false, false},
        {"plate as long as the column", Plate(7, 300, 300, 300, 500), 10, false, true},
        {"concrete stress not a number", Plate(5, 300, 150, 500, 400), std::numeric_limits<float>::quiet_NaN(), false,
         true},
        {"effective width 0", noWidth, 10, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BasePlateCheckResult r = Check(row.ws, row.sigmaC, 200, 100);
        EXPECT_EQ(r.Compression.Ratio.has_value(), row.compressionRatio);
        EXPECT_EQ(r.Tension.Ratio.has_value(), row.tensionRatio);
        if (!row.compressionRatio) {
            EXPECT_FALSE(r.Compression.Passed);
        }
        if (!row.tensionRatio) {
            EXPECT_FALSE(r.Tension.Passed);
        }
    }
}

using BasePlateChapter = ChapterTest;

TEST_F(BasePlateChapter, CantileverSectionTexts)
{
    HeadingCounters headings;
    headings.SectionNo = 3;
    PrintBasePlateChapter(writer, headings, Check(Plate(5, 300, 150, 500, 400), 10));
    EXPECT_EQ(Texts(), (QStringList{
                           "4) ベースプレートの板厚の検討",
                           "(1) 圧縮側の検討",
                           "1辺固定（片持ちばり）",
                           "Ly =100.0 (mm)",
                           "Mmax",
                           " = 10.0×100.0^2",
                           " = 100,000 N･mm",
                           "ベースプレート t = 25 (mm) → 単位幅1mm当たりの断面係数は",
                           "Z",
                           " = t",
                           "2",
                           "/6",
                           " = 25^2 / 6",
                           " = 104 (mm",
                           "3",
                           ")",
                           "σb",
                           " = Mmax / Z",
                           " = 100,000 / 104",
                           " = 962 (N/mm",
                           "2",
                           ")",
                           "fb1",
                           " = 1.5 × 235 / 1.3",
                           " = 271 (N/mm",
                           "2",
                           ")",
                           "σb/fb1",
                           " = 962 / 271",
                           " = 3.55 ≧ 1" + VerdictNg,
                       }));
    EXPECT_EQ(headings.SectionNo, 4);
    EXPECT_EQ(headings.SubSectionNo, 1);
    EXPECT_EQ(ng.Items, QStringList{"1"});
    // Heading at 25 mm, sub-heading at 35, the lines at 42 with their formulas 10 and 11 mm further.
    EXPECT_EQ(XOf("4) ベースプレートの板厚の検討"), 25);
    EXPECT_EQ(XOf("(1) 圧縮側の検討"), 35);
    EXPECT_EQ(XOf("Mmax"), 42);
    EXPECT_EQ(XOf(" = 10.0×100.0^2"), 52);
    EXPECT_EQ(XOf(" = Mmax / Z"), 53);
    // The ratio's label is wider than 11 mm: its values move right of it, the verdict below them.
    const float ratioX = XOf(" = 962 / 271");
    EXPECT_GT(ratioX, 42 + surface.TextWidth("σb/fb1"));
    EXPECT_EQ(XOf(" = 3.55 ≧ 1" + VerdictNg), ratioX);
}

// A cantilever narrower than its reach (Lx < Ly) still spans the reach it prints, so that Mmax re-works
// from the page.
TEST_F(BasePlateChapter, CantileverNarrowerThanItsReachSpansTheReach)
{
    CaseWorkingSet diagonal = Plate(11, 150, 150, 0, 0, 50);
    diagonal.CornerLength = 417.6f;
    struct Row {
        const char* name;
        CaseWorkingSet ws;
        float sigmaC;
        QStringList panel;  // from the reach through Mmax
        const char* verdict;
    };
    const Row rows[] = {
        // H-150×75 on a plate 400 long: Lx = 75, Ly = 125; Z = 16²/6 → 43, fb1 = 1.5 × 325/1.3 = 375.
        {"narrow-flange H",
         Plate(2, 150, 75, 400, 220, 16, 325),
         2.7f,
         {"Ly =125.0 (mm)", "Mmax", " = 2.7×125.0^2", " = 42,188 N･mm"},
         " = 2.62 ≧ 1"},
        // □-150 set diagonally on a plate 750 square: Lx = 150, Ly = 417.6; Z = 50²/6 → 417, fb1 271.
        {"diagonal box",
         diagonal,
         4.2f,
         {"Ly =417.6 (mm)", "Mmax", " = 4.2×417.6^2", " = 732,437 N･mm"},
         " = 6.48 ≧ 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        surface.Texts.clear();
        ng.Clear();
        const BasePlateCheckResult r = Check(row.ws, row.sigmaC);
        EXPECT_EQ(r.Compression.L, r.Compression.Panel.Ly);
        EXPECT_FALSE(r.Compression.Lambda.has_value());
        HeadingCounters headings;
        PrintBasePlateChapter(writer, headings, r);
        const QStringList texts = Texts();
        EXPECT_EQ(texts.mid(texts.indexOf("1辺固定（片持ちばり）") + 1, 4), row.panel);
        EXPECT_EQ(texts.last(), QString::fromUtf8(row.verdict) + VerdictNg);
        EXPECT_EQ(ng.Items.size(), 1);
    }
}

TEST_F(BasePlateChapter, PanelAndTensionSideTexts)
{
    // Lx = 500, Ly = 100 (β 0.490 at the capped 4.0); σc 2: Mmax = 2 × 0.49 × 100² = 9,800; Z = 104;
    // σb = 94; 94/271 = 0.35, OK. Tension side as the worked example: NG.
    HeadingCounters headings;
    PrintBasePlateChapter(writer, headings, Check(Plate(7, 300, 300, 1300, 500), 2, 151, 150));
    const QStringList texts = Texts();
    const auto after = [&](const QString& text, int n) { return texts.mid(texts.indexOf(text) + 1, n); };
    EXPECT_EQ(after("二辺固定二辺自由", 4), (QStringList{"Lx =500 (mm)   Ly =100 (mm)", "λ", " = 500/100", " = 5.0"}));
    EXPECT_TRUE(texts.contains(" = 2.0×0.490×100.0^2"));
    EXPECT_TRUE(texts.contains(" = 0.35 ＜ 1" + VerdictOk));
    // clang-format off
    EXPECT_EQ(after("(2) アンカーボルトの引張力に対する検討", 23),
              (QStringList{"P", " = Ab･ft", " = 353.0 × 235", " = 82,955 N",
                           "M", " = P･g", " = 82,955 × 60", " = 4,977,300 N･mm",
                           "有効幅　B = φ+2･g = 24+2×60 = 144 (mm)",
                           "Z", " = B･t", "2", "/6", " = 144 × 25^2 / 6", " = 15,000 (mm", "3", ")",
                           "σb", " = M / Z", " = 4,977,300 / 15,000", " = 332 (N/mm", "2", ")"}));
    // clang-format on
    EXPECT_EQ(texts.mid(texts.size() - 8),
              (QStringList{"fb1", " = 1.5 × 235 / 1.3", " = 271 (N/mm", "2", ")", "σb/fb1"})
                  << " = 332 / 271"
                  << " = 1.23 ≧ 1" + VerdictNg);
    EXPECT_EQ(headings.SubSectionNo, 2);
    EXPECT_EQ(ng.Items, QStringList{"1"});
}

TEST_F(BasePlateChapter, TensionSideWithoutALeverPrintsItsReasonWithNg)
{
    for (const float dt : {150.0f, 120.0f}) {  // g = 0 and g = −30
        SCOPED_TRACE(dt);
        surface.Texts.clear();
        ng.Clear();
        CaseWorkingSet ws = Plate(7, 300, 300, 1300, 500);
        ws.CurrentDt = dt;
        HeadingCounters headings;
        PrintBasePlateChapter(writer, headings, Check(ws, 2, 151, 150));
        const QStringList texts = Texts();
        const auto heading = texts.indexOf("(2) アンカーボルトの引張力に対する検討");
        ASSERT_GE(heading, 0);
        const QString g = dt == 150.0f ? QStringLiteral("0") : QStringLiteral("-30");
        EXPECT_EQ(texts.mid(heading + 1), QStringList{"g = " + g + " (mm) ≦ 0 のため計算できません" + VerdictNg});
        EXPECT_EQ(ng.Items.size(), 1);
    }
}

TEST_F(BasePlateChapter, UndefinedValuesPrintAsNotComputableAndFail)
{
    HeadingCounters headings;
    PrintBasePlateChapter(writer, headings, Check(Plate(5, 300, 150, 500, 400, 1), 10));
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains(" = 0 (mm"));
    EXPECT_TRUE(texts.contains(" = 計算できません (N/mm"));
    EXPECT_EQ(texts.last(), " = 計算できません" + VerdictNg);
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(ng.Items, QStringList{"1"});
}

}  // namespace
}  // namespace quorvel::test
