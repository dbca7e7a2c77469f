// The collapse-mechanism check: column areas, the reduced plastic moment, the ranges of the axial force
// with their ultimate strengths, the full-strength sentences, the second pass, policy 3, and the lines.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "prg/calc/collapse_chapter.h"
#include "prg/calc/collapse_mechanism.h"
#include "report/chapter_fixture.h"

namespace quorvel::test {
namespace {

// The report fixture's H column H-400×200×8×13 (Zp = 1,330 cm³, SN490) on a 600 × 400 plate with two
// M20 bolts 150 from the centre; NL = 300, NE = 100, Md = 80, Qd = 60; policy 1.
CollapseInputs HColumn()
{
    CollapseInputs in;
    in.ColumnType = 1;
    in.Policy = 1;
    in.D = 400;
    in.W = 200;
    in.t1 = 8;
    in.t2 = 13;
    in.r = 16;
    in.F = 325;
    in.Zp = 1330;
    in.Mp = 43225;
    in.Bd = 600;
    in.Bw = 400;
    in.dt = 150;
    in.n = 2;
    in.Ab = 314;
    in.ABFt = 235;
    in.cFc = 21;
    in.NL = 300;
    in.NE = 100;
    in.Md = 80;
    in.Qd = 60;
    return in;
}

// The chapter's first column: the only one, or with NE ≠ 0 the compression side's.
CollapseResult FirstColumn(const CollapseInputs& in) { return ComputeCollapseChapter(in).front(); }

// The check of that column under the axial force N alone (NL = N, NE = 0).
CollapseResult UnderAxialForce(float N)
{
    CollapseInputs in = HColumn();
    in.NL = N;
    in.NE = 0;
    return FirstColumn(in);
}

TEST(CollapseMechanism, ColumnAreas)
{
    struct Row {
        const char* what;
        std::int16_t pattern;
        float D, W, t1, t2, r;
        float A, Aw;
    };
    const Row rows[] = {
        {"H-400×200×8×13: Aw is half the web", 1, 400, 200, 8, 13, 16, 8192, 1496},
        {"H-350×175×7×11", 4, 350, 175, 7, 11, 14, 6146, 1148},
        // A box: 2t(D + W − 2t) less (4 − π)(R² − ri²) for its rounded corners, ri = max(R − t, 0).
        // A box's Aw is both webs, their straight part.
        {"box 300×300×12, r = 30 > t: 13,824 − 0.8584 × (900 − 324)", 7, 300, 300, 12, 12, 30, 13330, 5760},
        {"box 300×300×12 without radius: 2Wt + 2(D − 2t)t", 5, 300, 300, 12, 12, 0, 13824, 6624},
        {"box with r = t, a sharp inner corner: 13,824 − 0.8584 × 144", 9, 300, 300, 12, 12, 12, 13700, 6624},
        {"box 400×250×16, r = 40: 2 × 16 × 618 − 0.8584 × (1600 − 576)", 6, 400, 250, 16, 16, 40, 18897, 10240},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CollapseInputs in = HColumn();
        in.ColumnType = row.pattern;
        in.D = row.D;
        in.W = row.W;
        in.t1 = row.t1;
        in.t2 = row.t2;
        in.r = row.r;
        const CollapseResult r = FirstColumn(in);
        EXPECT_EQ(r.A, row.A);
        EXPECT_EQ(r.Aw, row.Aw);
    }
}

TEST(CollapseMechanism, WorkedExampleOfPolicy1)
{
    const CollapseResult r = FirstColumn(HColumn());
    EXPECT_EQ(r.Ny, 2662);  // 8192 × 325 / 1000
    EXPECT_EQ(r.N, 500);
    EXPECT_FLOAT_EQ(*r.NNy, 0.19f);
    EXPECT_FLOAT_EQ(*r.WebRatio, 0.18f);  // 1496 / 8192
    EXPECT_EQ(r.Branch, MpcBranch::HReduced);
    EXPECT_EQ(*r.Mpc, 39914);  // 1.14 × 0.81 × 43,225 = 39,913.9
    EXPECT_EQ(*r.αMpc, 47897);
    EXPECT_FLOAT_EQ(r.Nu, 4284);    // 600 × 0.85 × 400 × 21 / 1000
    EXPECT_FLOAT_EQ(r.Tu, 147.6f);  // 2 × 314 × 235 / 1000
    EXPECT_EQ(r.Range, AxialRange::R2);
    // (147.6 × 150 + 647.6 × 600 × (1 − 647.6 / 4284) / 2) / 1000 = 187.05
    EXPECT_FLOAT_EQ(r.Mu, 187.1f);
    EXPECT_FALSE(r.BendingFullStrength);
    EXPECT_FLOAT_EQ(r.Su, 85.2f);
    EXPECT_FLOAT_EQ(r.Qfu, 323.8f);
    EXPECT_FALSE(r.TookT1);
    EXPECT_FLOAT_EQ(r.Qsu, 85.2f);
    EXPECT_FLOAT_EQ(r.Qu, 323.8f);
    EXPECT_TRUE(r.ShearFullStrength);
    EXPECT_EQ(r.ND, 500);
    EXPECT_EQ(r.MD, 160);
    EXPECT_EQ(r.QD, 120);
    EXPECT_TRUE(r.MuPassed);
    EXPECT_TRUE(r.QuPassed);
}

TEST(CollapseMechanism, RangesOfTheAxialForceAtTheirBounds)
{
    // Nu = 4284, Tu = 147.6: N = NL with NE = 0.
    struct Row {
        float N;
        AxialRange range;
        float Mu, Qu;
    };
    const Row rows[] = {
        {4284, AxialRange::R1, 0, 2142},                          // N = Nu: Mu = N·dt·(Nu/N − 1) = 0; Qfu = 0.5 N
        {4136.4f, AxialRange::R2, 22.1f, 2068.2f},                // N = Nu − Tu: T1 = 0, Mu = Tu·dt
        {3988.8f, AxialRange::R2, 64.9f, 2068.2f},                // N = Nu − 2Tu: Qfu1 = Qfu2
        {-147.6f, AxialRange::R3, 22.1f, 85.2f},                  // N = −Tu: T = 0, Qsu = Su
        {-295.2f, AxialRange::None, NoRangeValue, NoRangeValue},  // N = −2Tu
        {4300, AxialRange::None, NoRangeValue, NoRangeValue},     // N > Nu
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.N);
        const CollapseResult r = UnderAxialForce(row.N);
        EXPECT_EQ(r.Range, row.range);
        EXPECT_FLOAT_EQ(r.Mu, row.Mu);
        EXPECT_FLOAT_EQ(r.Qu, row.Qu);
        if (row.range == AxialRange::None) {
            EXPECT_FALSE(r.BendingFullStrength);
            EXPECT_FALSE(r.MuPassed);  // −9999 fails against MD
            EXPECT_FALSE(r.QuPassed);
        }
        if (row.range == AxialRange::R2) {
            EXPECT_TRUE(r.TookT1);  // T1 ≦ Tu
        }
        if (row.N == 3988.8f) {
            EXPECT_EQ(r.Qfu1, r.Qfu2);
            EXPECT_TRUE(r.TookQfu1);  // of equal values the first is taken
        }
    }
}

TEST(CollapseMechanism, NoAxialForceInTheFirstRangeHasAMoment)
{
    // Tu > Nu puts N = 0 in R1, where N·dt·(Nu/N − 1) is dt·Nu.
    CollapseInputs in = HColumn();
    in.cFc = 1;  // Nu = 204
    in.NL = 0;
    in.NE = 0;
    in.n = 4;  // Tu = 295.2
    const CollapseResult r = FirstColumn(in);
    ASSERT_EQ(r.Range, AxialRange::R1);
    EXPECT_FLOAT_EQ(r.Mu, 30.6f);  // 150 × 204 / 1000
}

TEST(CollapseMechanism, SquashLoadAndWebLimitOfTheColumn)
{
    // H-350×175×7×11 of SN400 (F = 235) on a plate of steel 325, policy 2: Ny is the column's yield
    // force A·F, and the limit takes half the web over the whole area.
    CollapseInputs in = HColumn();
    in.ColumnType = 4;
    in.Policy = 2;
    in.D = 350;
    in.W = 175;
    in.t1 = 7;
    in.t2 = 11;
    in.r = 14;
    in.F = 235;
    const CollapseResult r = FirstColumn(in);
    EXPECT_EQ(r.A, 6146);
    EXPECT_EQ(r.Ny, 1444);  // 6146 × 235 / 1000; the plate's 325 would give 1,997
    EXPECT_EQ(r.Aw, 1148);  // (350 − 22) × 7 / 2
    EXPECT_FLOAT_EQ(*r.WebRatio, 0.19f);
}

TEST(CollapseMechanism, EqualRatiosReduceThePlasticMoment)
{
    // Ny = 2662 and Aw/2A = 0.18: N/Ny = 0.17 keeps Mp, 0.18 (equal) reduces it.
    struct Row {
        float N;
        float NNy;
        MpcBranch branch;
        float Mpc;
    };
    const Row rows[] = {
        {452, 0.17f, MpcBranch::Full, 43225},
        {479, 0.18f, MpcBranch::HReduced, 40407},  // 1.14 × 0.82 × 43,225 = 40,406.7
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.N);
        const CollapseResult r = UnderAxialForce(row.N);
        EXPECT_FLOAT_EQ(*r.NNy, row.NNy);
        EXPECT_EQ(r.Branch, row.branch);
        EXPECT_EQ(*r.Mpc, row.Mpc);
    }
}

// □-300×300×12 of BCR295 (F = 295) with corner radius r, its Zp and Mp as given, under the axial force N
// alone.
CollapseInputs Box300(std::int16_t pattern, float r, float Zp, float Mp, float N)
{
    CollapseInputs in = HColumn();
    in.ColumnType = pattern;
    in.D = in.W = 300;
    in.t1 = in.t2 = 12;
    in.r = r;
    in.F = 295;
    in.Zp = Zp;
    in.Mp = Mp;
    in.NL = N;
    in.NE = 0;
    return in;
}

TEST(CollapseMechanism, BoxColumnSpendsItsWebsOnTheAxialForceFirst)
{
    // □-300×300×12 r30 of BCR295: A = 13,330, Ny = 3,932, Aw/A = 5,760 / 13,330 = 0.43, Mp = 41,890. A
    // fibre solution of the section gives 0.883·Mp at N/Ny = 0.30 and 0.676·Mp at 0.50.
    struct Row {
        float N;
        MpcBranch branch;
        float Mpc;
        float exact;  // Mpc / Mp of the fibre solution, where known
    };
    const Row rows[] = {
        {-500, MpcBranch::Full, 41890, 0},
        {0, MpcBranch::Full, 41890, 0},
        {1179.6f, MpcBranch::BoxWebs, 36977, 0.883f},  // 41,890 − 1,179,600² / (8 × 12 × 295) / 10⁴
        {1690.8f, MpcBranch::BoxWebs, 31795, 0},       // N/Ny = Aw/A: still within the webs
        {1730, MpcBranch::BoxFlanges, 31709, 0},       // (3,932 − 1,730) × 288 / 2 / 10
        {1966, MpcBranch::BoxFlanges, 28310, 0.676f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.N);
        const CollapseInputs in = Box300(7, 30, 1420, 41890, row.N);
        const CollapseResult r = FirstColumn(in);
        EXPECT_EQ(r.Ny, 3932);
        EXPECT_FLOAT_EQ(*r.WebRatio, 0.43f);
        EXPECT_EQ(r.Branch, row.branch);
        EXPECT_EQ(*r.Mpc, row.Mpc);
        EXPECT_FALSE(r.MpcHeldToMp());
        if (row.exact > 0) {
            EXPECT_NEAR(*r.Mpc / in.Mp, row.exact, 0.01 * row.exact);
        }
    }

    // Corners of half the box leave no straight web: the flange formula would pass Mp and is held to it.
    const CollapseResult r = FirstColumn(Box300(5, 150, 995, 29352, 100));
    EXPECT_EQ(r.Branch, MpcBranch::BoxFlanges);
    EXPECT_EQ(*r.MpcFormula, 44683);  // (3,203 − 100) × 288 / 2 / 10
    EXPECT_TRUE(r.MpcHeldToMp());
    EXPECT_EQ(*r.Mpc, 29352);
}

TEST(CollapseMechanism, AColumnYieldingUnderItsAxialForceHasNoMomentLeft)
{
    // Ny = 2662: just below it a small Mpc is left; at or above it 1.14·(1 − N/Ny) would be negative.
    struct Row {
        float N;
        bool squashed;
    };
    const Row rows[] = {{2640, false}, {2662, true}, {6100, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.N);
        const CollapseResult r = UnderAxialForce(row.N);
        EXPECT_EQ(r.Squashed, row.squashed);
        EXPECT_EQ(r.Mpc.has_value(), !row.squashed);
        if (r.Mpc) {
            EXPECT_EQ(*r.Mpc, 493);  // 1.14 × 0.01 × 43,225 = 492.8
        } else {
            EXPECT_FALSE(r.BendingFullStrength);
        }
    }
}

TEST(CollapseMechanism, EqualitiesOfTheVerdicts)
{
    // Mu × 100 = α·Mpc is full strength; Qu = 2·Qd is not; in the second pass Mu = MD and Qu = QD fail.
    CollapseInputs in = HColumn();
    in.NE = 50;            // N = 400: N/Ny = 0.15 keeps Mp; Mu = 165.4
    in.Mp = 16540 / 1.2f;  // α·Mpc = 16,540 = Mu × 100
    CollapseResult r = FirstColumn(in);
    EXPECT_EQ(*r.αMpc, 16540);
    EXPECT_TRUE(r.BendingFullStrength);

    in = HColumn();
    in.Qd = 161.9f;  // 2·Qd = 323.8 = Qu
    in.Md = 93.55f;  // 2·Md = 187.1 = Mu
    r = FirstColumn(in);
    EXPECT_FALSE(r.ShearFullStrength);
    EXPECT_FALSE(r.MuPassed);
    EXPECT_FALSE(r.QuPassed);
}

TEST(CollapseMechanism, PolicyThreeDoublesTheStresses)
{
    CollapseInputs in = HColumn();
    in.Policy = 3;
    const CollapseResult r = FirstColumn(in);
    EXPECT_EQ(r.ND, 100);  // 300 − 2 × 100
    EXPECT_EQ(r.MD, 160);
    EXPECT_EQ(r.QD, 120);
    EXPECT_FALSE(r.DoubledLoadPulls);
    CheckState s;
    StoreCollapseResult(r, s);
    EXPECT_EQ(s.Loads(DoubledLoadSet).N, 100);
    in.NE = -100;  // typed as a variation downwards: the same smaller axial force
    EXPECT_EQ(FirstColumn(in).ND, 100);

    in.NE = 200;
    EXPECT_TRUE(FirstColumn(in).DoubledLoadPulls);  // ND = −100
    in.NE = 150;
    EXPECT_TRUE(FirstColumn(in).DoubledLoadPulls);  // ND = 0: MD with no axial force
}

TEST(CollapseMechanism, OnlyHAndBoxColumnsWithTheOutputOn)
{
    EXPECT_TRUE(CollapseChapterApplies(1, 1));
    EXPECT_TRUE(CollapseChapterApplies(9, 1));
    EXPECT_FALSE(CollapseChapterApplies(10, 1));
    EXPECT_FALSE(CollapseChapterApplies(11, 1));
    EXPECT_FALSE(CollapseChapterApplies(1, 0));
    EXPECT_FALSE(CollapseChapterApplies(0, 1));
}

using CollapsePrintTest = ChapterTest;

TEST_F(CollapsePrintTest, PolicyOneChapter)
{
    HeadingCounters headings{1, 5, 2, 1};
    PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(HColumn()));
    EXPECT_EQ(headings.ChapterNo, 2);
    const QStringList texts = Texts();
    // clang-format off
    for (const char* line : {"2. 崩壊メカニズム時の安全性の検討", "1) 柱脚の保有耐力接合の検討（圧縮側柱）", "(1) 曲げの検討　Mu",
                             "= 1,330(cm3)×325(N/mm2)", "= 43,225 kN･cm", "= NL + 2|NE|", "= 300 + 2×100", "= 500.0/2,662.0",
                             "= 2,992/(2×8,192)", "= 0.18", "N/Ny ≧ Aw/2A", "= 1.14×(1-0.19)×43,225", "1.2Mpc",
                             "= 1.2×39,914", "= 47,897 (kN･cm)",
                             "= 0.85×600×400×21/1000", "= 4,284.0 (kN)", "= 2×314.0×235/1000",
                             "-Tu ＜ N ≦ Nu - Tu だから",
                             "= (Tu･dt + (N+Tu)･D･(1-(N+Tu)/Nu)/2)/1000",
                             "= (147.6×150＋(500.0＋147.6)×600×(1-(500.0＋147.6)/4,284.0)/2)/1000",
                             "柱脚の Mu ＜ 1.2×柱の Mpc 　（保有耐力接合となっていない）", "(2) せん断の検討　Qu",
                             "= 2×314.0×235/√(3)/1000", "∴ Qfu = Qfu1 = 323.8 (kN)", "T1 ＞ Tu(=147.6)",
                             "∴ T = Tu = 147.6 (kN)", "= Su(1＋√(1-(T/Tu)", "= 85.2×(1＋√(1-(147.6/147.6)^2))",
                             "Qu = max(Qsu,Qfu) = 323.8", "∴Qu ＞ 2|Qd| = 2×60.0 = 120.0　　（保有耐力接合となっている）",
                             "(3) 水平荷重時応力の2倍の応力に対して柱脚の終局耐力を確認する。", "1) 設計用応力 ",
                             "= 300.0+ 2×100.0 = 500.0 (kN)", "= 2×80.0 = 160.0 (kN･m)", "2) 柱脚の終局曲げ耐力 Mu",
                             "3) 柱脚の終局せん断耐力　Qu"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line;
    // clang-format on
    EXPECT_TRUE(texts.contains(QStringLiteral("Qu = 323.8 ＞ 120.0") + VerdictOk));
    EXPECT_TRUE(texts.contains(QStringLiteral("Mu = 187.1 ＞ 160.0") + VerdictOk));
    EXPECT_EQ(XOf(QStringLiteral("Mp")), 35.0f);
    EXPECT_EQ(XOf(QStringLiteral("= Zpx･Ft")), 48.0f);
    EXPECT_EQ(XOf(QStringLiteral("ND")), 42.0f);
    EXPECT_EQ(XOf(QStringLiteral("= NL+2|NE|")), 49.0f);

    // The column the earthquake lifts follows, numbered on, with its own N and verdicts: N = 100 keeps
    // Mp, and Mu = 92.1 does not reach 2|Md| = 160.
    const auto tension = texts.indexOf(QStringLiteral("2) 柱脚の保有耐力接合の検討（引張側柱）"));
    ASSERT_GT(tension, texts.indexOf(QStringLiteral("Qu = 323.8 ＞ 120.0") + VerdictOk));
    const QStringList second = texts.mid(tension);
    // clang-format off
    for (const char* line : {"(1) 曲げの検討　Mu", "= NL - 2|NE|", "= 300 - 2×100", "= 100.0 (kN)", "= 100.0/2,662.0",
                             "N/Ny ＜ Aw/2A", "= 1.2×43,225", "= (147.6×150＋(100.0＋147.6)×600×(1-(100.0＋147.6)/4,284.0)/2)/1000",
                             "柱脚の Mu ＜ 1.2×柱の Mpc 　（保有耐力接合となっていない）", "(2) せん断の検討　Qu",
                             "(3) 水平荷重時応力の2倍の応力に対して柱脚の終局耐力を確認する。", "= NL-2|NE|",
                             "= 300.0- 2×100.0 = 100.0 (kN)"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(line))) << line;
    // clang-format on
    EXPECT_TRUE(second.contains(QStringLiteral("Mu = 92.1 ≦ 160.0") + VerdictNg));
    EXPECT_EQ(second.last(), QStringLiteral("Qu = 123.8 ＞ 120.0") + VerdictOk);
    EXPECT_EQ(writer.NGCount, 1);
}

TEST_F(CollapsePrintTest, HeadingsNearThePageEndMoveWithTheirFirstBlock)
{
    // Started where the chapter heading would still fit but the lines under it would not: the headings
    // go to the next page together with Mp (policies 1 and 2) or ND (policy 3), and no text reaches
    // the footer.
    const float bottom = state.Page.FrameBottom - 2.0f;
    const std::int16_t policies[] = {1, 3};
    for (const std::int16_t policy : policies) {
        SCOPED_TRACE(policy);
        CollapseInputs in = HColumn();
        in.Policy = policy;
        for (const float room : {14.0f, 20.0f, 30.0f, 40.0f}) {
            SCOPED_TRACE(room);
            surface.Texts.clear();
            writer.CurY = bottom - room;
            HeadingCounters headings;
            PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(in));
            const auto heading = surface.TextsContaining(QStringLiteral("崩壊メカニズム時の安全性の検討"));
            const auto first =
                surface.TextsContaining(policy == 3 ? QStringLiteral("= NL-2|NE|") : QStringLiteral("= Zpx･Ft"));
            ASSERT_EQ(heading.size(), 1u);
            ASSERT_FALSE(first.empty());
            EXPECT_EQ(heading[0].Page, first[0].Page);
            static const QRegularExpression footer(QStringLiteral("^- \\d+ -$"));
            for (const auto& t : surface.Texts) {
                if (!footer.match(t.Text).hasMatch()) {
                    EXPECT_LE(t.Y, bottom) << t.Text.toStdString();
                }
            }
        }
    }
}

TEST_F(CollapsePrintTest, EachColumnsHeadingStaysWithItsFirstBlock)
{
    // Wherever the page ends, the tension-side column's section heading goes with its Mp as the first
    // one does.
    const float bottom = state.Page.FrameBottom - 2.0f;
    for (float room = 14.0f; room < bottom - state.Page.FrameTop; room += 3.0f) {
        SCOPED_TRACE(room);
        surface.Texts.clear();
        writer.CurY = bottom - room;
        HeadingCounters headings;
        PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(HColumn()));
        const auto sections = surface.TextsContaining(QStringLiteral("柱脚の保有耐力接合の検討"));
        const auto firstBlocks = surface.TextsContaining(QStringLiteral("= Zpx･Ft"));
        ASSERT_EQ(sections.size(), 2u);
        ASSERT_EQ(firstBlocks.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(sections[i].Page, firstBlocks[i].Page) << sections[i].Text.toStdString();
    }
}

TEST_F(CollapsePrintTest, OutsideEveryRangeTheSecondPassFails)
{
    CollapseInputs in = HColumn();
    in.NL = 4300;
    in.NE = 0;
    HeadingCounters headings;
    PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(in));
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.filter(QStringLiteral("だから")).isEmpty());
    EXPECT_TRUE(texts.filter(QStringLiteral("柱脚の Mu")).isEmpty());
    EXPECT_TRUE(texts.filter(QStringLiteral("9,999")).isEmpty());
    EXPECT_TRUE(texts.filter(QStringLiteral("Qu =")).isEmpty());
    // Where Mu and Qu would stand, in the full-strength check and against the doubled stresses.
    EXPECT_EQ(texts.filter(QStringLiteral("N ＞ Nu のため計算できません") + VerdictNg).size(), 4);
    EXPECT_EQ(texts.last(), QStringLiteral("N ＞ Nu のため計算できません") + VerdictNg);
    // N/Ny = 1.62 also leaves the column no Mpc.
    EXPECT_EQ(ng.Items, (QStringList{"1", "1", "1", "1", "1"}));
}

TEST_F(CollapsePrintTest, PulledBeyondTwiceTheBoltsNothingPasses)
{
    // N = −2Tu, the lower end of no range: no Mu, no Qu, and no full-strength sentence claimed.
    CollapseInputs in = HColumn();
    in.NL = -295.2f;
    in.NE = 0;
    in.Md = -1000;  // a doubled moment and shear that any placeholder strength would exceed
    in.Qd = -1000;
    HeadingCounters headings;
    const std::vector<CollapseResult> columns = ComputeCollapseChapter(in);
    ASSERT_EQ(columns.size(), 1u);
    const CollapseResult& r = columns.front();
    EXPECT_FALSE(r.ShearFullStrength);
    EXPECT_FALSE(r.MuPassed);
    EXPECT_FALSE(r.QuPassed);
    PrintCollapseMechanism(writer, headings, columns);
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.filter(QStringLiteral("9,999")).isEmpty());
    EXPECT_TRUE(texts.filter(QStringLiteral("保有耐力接合となっている")).isEmpty());
    EXPECT_EQ(texts.filter(QStringLiteral("N ≦ -2Tu のため計算できません") + VerdictNg).size(), 4);
}

// The tension-side column's N = 100 − 2 × 150 = −200 lies in range R3: no friction, and the bolts shear
// with what the pull leaves them, T = −147.6 − (−200) = 52.4, Qsu = 85.2 × √(1 − (52.4 / 147.6)²) = 79.7.
TEST_F(CollapsePrintTest, ThirdRangePrintsTheBoltShearWithoutFriction)
{
    CollapseInputs in = HColumn();
    in.NL = 100;
    in.NE = -150;
    HeadingCounters headings;
    PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(in));
    static const QRegularExpression footer(QStringLiteral("^- \\d+ -$"));
    QStringList texts = Texts();
    texts.removeIf([](const QString& t) { return footer.match(t).hasMatch(); });
    EXPECT_TRUE(texts.contains(QStringLiteral("= 100 - 2×150")));
    EXPECT_TRUE(texts.contains(QStringLiteral("-2Tu ＜ N ≦ -Tu だから")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= (-200.0＋2×147.6)×150/1000")));
    const auto su = texts.lastIndexOf(QStringLiteral("= 85.2 (kN)"));
    ASSERT_GE(su, 0);
    EXPECT_EQ(texts.mid(su + 1, 13),
              (QStringList{"Qfu", "= 0.0 (kN)", "T", "= -Tu - N", "= -147.6 - (-200.0)", "= 52.4 (kN)", "Qsu",
                           "= Su√(1-(T/Tu)", "2", ")", "= 85.2×√(1-(52.4/147.6)^2)", "= 79.7 (kN)",
                           "Qu = max(Qsu,Qfu) = 79.7"}));
}

TEST_F(CollapsePrintTest, ReducedMomentAndPolicyTwo)
{
    struct Row {
        float N;
        std::vector<const char*> lines;
    };
    const Row rows[] = {
        {985,
         {"N/Ny ≧ Aw/2A", "= 1.14×(1 - N/Ny)×Mp", "= 1.14×(1-0.37)×43,225", "= 31,044 kN･cm", "1.3Mpc",
          "= 1.3×31,044"}},
        // 1.3 × 43,225 in single precision is 56,192.496.
        {400, {"= 0.15", "= 0.18", "N/Ny ＜ Aw/2A", "= Mp", "1.3Mpc", "= 1.3×43,225", "= 56,192 (kN･cm)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.N);
        surface.Texts.clear();
        CollapseInputs in = HColumn();
        in.Policy = 2;
        in.NL = row.N;
        in.NE = 0;
        HeadingCounters headings;
        PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(in));
        const QStringList texts = Texts();
        for (const char* line : row.lines)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line;
    }
}

TEST_F(CollapsePrintTest, ASquashedColumnIsNotComputableAndFailsOnce)
{
    CollapseInputs in = HColumn();
    in.NL = 3000;  // N/Ny = 1.13, inside the base's range R2: the second pass passes
    in.NE = 0;
    HeadingCounters headings;
    PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(in));
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("= 1.13")));
    EXPECT_EQ(texts.filter(SquashedColumnText + VerdictNg).size(), 2);
    EXPECT_TRUE(texts.filter(QStringLiteral("Mpc")).isEmpty());
    EXPECT_TRUE(texts.filter(QStringLiteral("柱脚の Mu")).isEmpty());
    EXPECT_EQ(ng.Items.size(), 1);
}

// A box column whose area or plastic modulus is not above zero, or whose modulus has no value, has no
// plastic moment to compare: no number of it is printed, and no full strength claimed in bending.
TEST_F(CollapsePrintTest, AColumnWithoutAreaOrModulusReachesNoVerdict)
{
    struct Row {
        const char* what;
        float r;
        Computed Zp;
        const char* line;
    };
    const Row rows[] = {
        // □-300×300×12: 13,824 − 0.8584 × (1000² − 988²).
        {"corners rounded past half the box", 1000, -4810.0f, "A = -6,654 ≦ 0 のため計算できません"},
        {"a modulus without a value", 6, std::nullopt, "Zpx が定まらないため計算できません"},
        {"a modulus of 0", 30, 0.0f, "Zpx = 0 ≦ 0 のため計算できません"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        surface.Texts.clear();
        ng.Items.clear();
        writer.CurY = state.Page.FrameTop;
        CollapseInputs in = HColumn();
        in.ColumnType = 7;
        in.Policy = 2;
        in.D = in.W = 300;
        in.t1 = in.t2 = 12;
        in.r = row.r;
        in.F = 295;
        in.Zp = row.Zp;
        in.Mp = row.Zp ? *row.Zp * 295 / 10 : 0;
        const std::vector<CollapseResult> columns = ComputeCollapseChapter(in);
        ASSERT_EQ(columns.size(), 2u);
        for (const CollapseResult& r : columns)
            EXPECT_FALSE(r.BendingFullStrength);
        HeadingCounters headings;
        PrintCollapseMechanism(writer, headings, columns);
        const QStringList texts = Texts();
        // In place of Mp and the ratios, and of the sentence under Mu; one entry in the NG list for each
        // column's block, and one for the tension side's Mu = 92.1 ≦ 2|Md| = 160.
        EXPECT_EQ(texts.filter(QString::fromUtf8(row.line) + VerdictNg).size(), 4);
        EXPECT_EQ(ng.Items.size(), 3);
        for (const char* none : {"Zpx･Ft", "(cm3)", "N/Ny", "Aw/A", "Mpc"})
            EXPECT_TRUE(texts.filter(QString::fromUtf8(none)).isEmpty()) << none;
        EXPECT_TRUE(texts.contains(QStringLiteral("= 500.0 (kN)"))) << "N needs no section";
    }
}

TEST_F(CollapsePrintTest, PolicyThreeHeadingAndDesignStresses)
{
    CollapseInputs in = HColumn();
    in.Policy = 3;
    in.NE = -200;  // ND = 300 − 2 × 200 = −100 whichever way NE is typed: the doubled stresses pull the base
    HeadingCounters headings{1, 5, 0, 0};
    PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(in));
    EXPECT_EQ(Texts(), (QStringList{
                           "2. 崩壊メカニズム時の安全性の検討",
                           "1) 設計用応力 ",
                           "ND",
                           "= NL-2|NE|",
                           "= 300.0- 2×200.0 = -100.0 (kN)",
                           "MD",
                           "= 2|Md|",
                           "= 2×80.0 = 160.0 (kN･m)",
                           "QD",
                           "= 2|Qd|",
                           "= 2×60.0 = 120.0 (kN)",
                           DoubledLoadPullsText + VerdictNg,
                       }));
    EXPECT_EQ(XOf(QStringLiteral("ND")), 30.0f);
    EXPECT_EQ(XOf(QStringLiteral("= NL-2|NE|")), 43.0f);
    EXPECT_EQ(headings.SectionNo, 1);
}

TEST_F(CollapsePrintTest, AnotherPolicyPrintsTheHeadingAlone)
{
    CollapseInputs in = HColumn();
    in.Policy = 0;
    HeadingCounters headings;
    PrintCollapseMechanism(writer, headings, ComputeCollapseChapter(in));
    EXPECT_EQ(Texts(), QStringList{"1. 崩壊メカニズム時の安全性の検討"});
}

}  // namespace
}  // namespace quorvel::test
