// Rib plates: tributary area by pattern, the three checks with their limits, the printed section and
// input that leaves the weld or the shear undefined.
#include <gtest/gtest.h>

#include "prg/calc/rib_plate_chapter.h"
#include "prg/calc/rib_plate_check.h"
#include "report/chapter_fixture.h"

namespace quorvel::test {
namespace {

// An H column 400 × 200 on a 600 × 400 plate with ribs 9 thick, 100 wide, 200 high, welded with S = 6;
// plate steel fs = 135.
CaseWorkingSet Ribbed(std::int16_t pattern = 1)
{
    CaseWorkingSet ws;
    ws.ColumnType = pattern;
    ws.D = {400, 200};
    ws.PlateLength = 600;
    ws.PlateWidth = 400;
    ws.Ribt = 9;
    ws.Ribb = 100;
    ws.Ribh = 200;
    ws.RibS = 6;
    ws.BPSFs = 135;
    return ws;
}

TEST(RibPlateCheck, WorkedExample)
{
    // Bpx = 200, Bpy = 100: P = 200 × 100 × 10 = 200,000; τ = 200,000 / 1,800 = 111.1 → 111;
    // 111/135 = 0.82; b/t = 11.1; L = 200 − 12 = 188; ΣaL = 0.7 × 6 × 2 × 188 = 1,579.2;
    // σs = 126.65 → 126.6; 126.6/135 = 0.94.
    const RibPlateCheckResult r = ComputeRibPlateCheck(Ribbed(), 0, 10);
    ASSERT_TRUE(r.Checked);
    EXPECT_EQ(r.Bpx, 200);
    EXPECT_EQ(r.Bpy, 100);
    EXPECT_EQ(r.P, 200000);
    EXPECT_EQ(r.Tau, 111);
    EXPECT_EQ(r.ShearRatio, 0.82f);
    EXPECT_TRUE(r.ShearPassed);
    EXPECT_EQ(r.WidthRatio, 11.1f);
    EXPECT_TRUE(r.WidthPassed);
    EXPECT_EQ(r.L, 188);
    EXPECT_EQ(r.ThroatArea, 1579.2f);
    EXPECT_EQ(r.SigmaS, 126.6f);
    EXPECT_EQ(r.WeldRatio, 0.94f);
    EXPECT_TRUE(r.WeldPassed);
}

TEST(RibPlateCheck, TributaryLengthsByPattern)
{
    struct Row {
        std::int16_t pattern;
        float plateWidth;
        float Bpx, Bpy;
    };
    const Row rows[] = {
        {1, 400, 200, 100},  // Dd/2, Do/2
        {3, 400, 100, 100},  // Do/2, (B − Dd)/2
        {4, 400, 150, 100},  // Do/4 + (400 − 200)/2 = 150 beats Do/2 = 100
        {8, 260, 100, 100},  // Do/2 = 100 beats 50 + 30 = 80
        {6, 400, 200, 100},  // PlateWidth/2
        {7, 400, 200, 100}, {9, 400, 200, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        CaseWorkingSet ws = Ribbed(row.pattern);
        ws.PlateWidth = row.plateWidth;
        const RibPlateCheckResult r = ComputeRibPlateCheck(ws, 0, 10);
        ASSERT_TRUE(r.Checked);
        EXPECT_EQ(r.Bpx, row.Bpx);
        EXPECT_EQ(r.Bpy, row.Bpy);
    }
}

TEST(RibPlateCheck, NoRibSectionWithoutRibsOrForPatternsWithoutThem)
{
    const std::int16_t patterns[] = {2, 5, 10, 11, 0, 12};
    for (std::int16_t pattern : patterns) {
        SCOPED_TRACE(pattern);
        EXPECT_FALSE(ComputeRibPlateCheck(Ribbed(pattern), 0, 10).Checked);
    }
    CaseWorkingSet flat = Ribbed();
    flat.Ribh = 0;
    EXPECT_FALSE(ComputeRibPlateCheck(flat, 0, 10).Checked);
    CaseWorkingSet thin = Ribbed();
    thin.Ribt = 0;
    EXPECT_FALSE(ComputeRibPlateCheck(thin, 0, 10).Checked);
}

TEST(RibPlateCheck, LimitsAreFailures)
{
    // b/t = 160/10 = 16.0 fails.
    CaseWorkingSet wide = Ribbed();
    wide.Ribb = 160;
    wide.Ribt = 10;
    const RibPlateCheckResult w = ComputeRibPlateCheck(wide, 0, 10);
    EXPECT_EQ(w.WidthRatio, 16.0f);
    EXPECT_FALSE(w.WidthPassed);

    // The shear verdict compares τ with fs: τ 134 against fs 134.4 prints 1.00 and passes; τ = fs fails.
    CaseWorkingSet shear = Ribbed();
    shear.BPSFs = 134.4f;
    const RibPlateCheckResult below = ComputeRibPlateCheck(shear, 0, 12.06f);  // P 241,200 → τ 134
    EXPECT_EQ(below.Tau, 134);
    EXPECT_EQ(below.ShearRatio, 1.0f);
    EXPECT_TRUE(below.ShearPassed);
    shear.BPSFs = 134;
    EXPECT_FALSE(ComputeRibPlateCheck(shear, 0, 12.06f).ShearPassed);
}

TEST(RibPlateCheck, UndefinedWeldOrShearFails)
{
    struct Row {
        const char* name;
        float S, h, fs;
        bool shear, weld;
    };
    const Row rows[] = {
        {"no weld size: ΣaL = 0", 0, 200, 135, true, false},
        {"weld size half the rib height: L = 0", 100, 200, 135, true, false},
        {"weld size over half the rib height: L < 0", 120, 200, 135, true, false},
        {"plate steel without shear strength", 6, 200, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CaseWorkingSet ws = Ribbed();
        ws.RibS = row.S;
        ws.Ribh = row.h;
        ws.BPSFs = row.fs;
        const RibPlateCheckResult r = ComputeRibPlateCheck(ws, 0, 10);
        EXPECT_EQ(r.ShearRatio.has_value(), row.shear);
        EXPECT_EQ(r.ShearPassed, row.shear);
        EXPECT_FALSE(r.WeldRatio.has_value());
        EXPECT_EQ(r.WeldPassed, row.weld);
    }
}

using RibPlateChapter = ChapterTest;

TEST_F(RibPlateChapter, SectionTexts)
{
    HeadingCounters headings;
    headings.SubSectionNo = 2;
    headings.SubSubSectionNo = 5;  // left from elsewhere: the items count from 1
    PrintRibPlateChapter(writer, headings, ComputeRibPlateCheck(Ribbed(), 0, 10));
    // clang-format off
    EXPECT_EQ(Texts(), (QStringList{
                           "(3) リブプレートの検討",
                           "1) せん断力の検討",
                           "P", " = Bpx･Bpy･σc", " = 200×100×10.0", " = 200,000 (N)",
                           "τ", " = P/h･t", " = 200,000/(200×9)", " = 111 (N/mm", "2", ")",
                           "τ/fs", " = 111.0/135.0", " = 0.82 ＜ 1" + VerdictOk,
                           "2) 幅厚比の検討",
                           "b/t", " = 100 / 9", " = 11.1 ＜ 16" + VerdictOk,
                           "3) すみ肉溶接の検討",
                           "サイズ  S = 6 (mm)",
                           "有効長さ", "L", "= h - 2S", "= 200-2×6", "= 188 (mm)",
                           "有効のど断面積", "ΣaL", "= 0.7S･2L", "= 0.7×6×2×188", "= 1,579.2 (mm", "2", ")",
                           "σs", "= P/ΣaL", "= 200000/1579.2", "= 126.6 (N/mm", "2", ")",
                           "σs/fs", "= 126.6/135", "= 0.94 ＜ 1" + VerdictOk,
                       }));
    // clang-format on
    EXPECT_EQ(headings.SubSectionNo, 3);
    EXPECT_EQ(headings.SubSubSectionNo, 3);
    EXPECT_TRUE(ng.Items.isEmpty());
    // Section at 35 mm, items at 42, labels at 47, formulas 10 mm behind them and 12 in the weld item.
    EXPECT_EQ(XOf("(3) リブプレートの検討"), 35);
    EXPECT_EQ(XOf("2) 幅厚比の検討"), 42);
    EXPECT_EQ(XOf("b/t"), 47);
    EXPECT_EQ(XOf(" = 100 / 9"), 57);
    EXPECT_EQ(XOf("= h - 2S"), 59);
}

TEST_F(RibPlateChapter, EveryFailureListsThePage)
{
    // A small weld on a slender, thin rib: all three checks fail on page 1; a value below 1 prints
    // without its leading zero.
    CaseWorkingSet ws = Ribbed();
    ws.Ribt = 4;
    ws.Ribb = 80;
    ws.RibS = 0.25f;
    ws.Ribh = 200;
    HeadingCounters headings;
    PrintRibPlateChapter(writer, headings, ComputeRibPlateCheck(ws, 0, 10));
    EXPECT_EQ(ng.Items, (QStringList{"1", "1", "1"}));
    EXPECT_TRUE(Texts().contains("サイズ  S = 0 (mm)"));
    EXPECT_TRUE(Texts().contains("= 0.7×.25×2×199.5"));
}

TEST_F(RibPlateChapter, UndefinedWeldPrintsNotComputable)
{
    CaseWorkingSet ws = Ribbed();
    ws.RibS = 0;
    HeadingCounters headings;
    PrintRibPlateChapter(writer, headings, ComputeRibPlateCheck(ws, 0, 10));
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains("= 200000/0"));
    EXPECT_TRUE(texts.contains("= 計算できません (N/mm"));
    EXPECT_EQ(texts.last(), "= 計算できません" + VerdictNg);
    EXPECT_EQ(ng.Items, QStringList{"1"});
}

// A product past the range of a Single is not computable: it prints 計算できません, never 0, −0 or inf, and
// fails the check it feeds.
TEST_F(RibPlateChapter, ProductBeyondASinglePrintsNotComputable)
{
    struct Row {
        const char* name;
        float h, t, S;
        const char* line;  // the product's line
        bool shear, weld;  // the checks that pass (a stress on a rib this large rounds to 0)
    };
    const Row rows[] = {
        {"h·t of τ", 1e30f, 1e10f, 6, " = 計算できません (N/mm", false, true},
        {"0.7S·2L", 1e20f, 9, 1e19f, "= 計算できません (mm", true, false},
        {"L to 0.1 mm", 1e38f, 1, 6, "= 計算できません (mm)", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CaseWorkingSet ws = Ribbed();
        ws.Ribh = row.h;
        ws.Ribt = row.t;
        ws.RibS = row.S;
        const RibPlateCheckResult r = ComputeRibPlateCheck(ws, 0, 10);
        EXPECT_EQ(r.ShearPassed, row.shear);
        EXPECT_EQ(r.WeldPassed, row.weld);
        const qsizetype before = surface.Texts.size();
        HeadingCounters headings;
        PrintRibPlateChapter(writer, headings, r);
        const QStringList texts = Texts().mid(before);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(row.line))) << texts.join(u'|').toStdString();
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(QStringLiteral("inf")) || text == QStringLiteral("= 0.0 (mm") ||
                         text.contains(QStringLiteral("-0")))
                << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace quorvel::test
