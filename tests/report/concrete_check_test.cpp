// The concrete bearing stress under a rectangular plate in its three branches, the friction shear with
// its output options, the anchorage heading, bad input, and the printed lines.
#include <gtest/gtest.h>

#include <cmath>

#include "prg/calc/concrete_chapter.h"
#include "prg/calc/concrete_check.h"
#include "report/chapter_fixture.h"

namespace quorvel::test {
namespace {

// Plate 600 × 400 with du = 150 (kern 100, no-tension limit 150) under N = 200, Q = 60, fc = 14.
ConcreteInputs Plate(float e, float Xn = 198, float Z = 86.5f)
{
    // The braced list sets N = 200, a zero and Q = 60 in that order; later tests change Q alone
    // through Loads.Q.
    ConcreteInputs in;
    in.Loads = {200, 0, 60};
    in.Bd = 600;
    in.Bw = 400;
    in.du = 150;
    in.fc = 14;
    in.e = e;
    in.KernLimit = 100;
    in.NoTensionLimit = 150;
    in.Xn = Xn;
    in.Z = Z;
    return in;
}

// Each row keeps the default Xn = 198 and Z = 86.5, so e alone picks the branch, and the rows at e
// = 100 and e = 150 put each limit in the lower branch. The expected σc has one decimal where the
// worked value has more (1.33 gives 1.3, 1.667 gives 1.7, 7.23 gives 7.2), and EXPECT_FLOAT_EQ
// still holds, so the check rounds σc before returning it.
TEST(ConcreteCheck, StressAndFrictionByBranch)
{
    struct Row {
        float e;
        EccentricityBranch branch;
        float σc, Qa;
    };
    const Row rows[] = {
        // 200 × 1000 / 400 / 600 × (1 + 6 × 60 / 600) = 1.33; Qa = 0.4 × 200.
        {60, EccentricityBranch::WithinKern, 1.3f, 80},
        // e = B/6 exactly: the full-compression formula, 0.833 × 2.
        {100, EccentricityBranch::WithinKern, 1.7f, 80},
        // 2 × 200 × 1000 / (3 × 400 × (300 − 120)) = 1.85.
        {120, EccentricityBranch::NoBoltTension, 1.9f, 80},
        // e at the no-tension limit stays in partial compression: 400,000 / (1200 × 150) = 2.22.
        {150, EccentricityBranch::NoBoltTension, 2.2f, 80},
        // 2 × 200 × 1000 × 550 / (400 × 198 × 384) = 7.23; Qa = 0.4 × (86.5 + 200) = 114.6.
        {400, EccentricityBranch::BoltTension, 7.2f, 114.6f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.e);
        const ConcreteResult r = CheckConcreteBearingAndShear(Plate(row.e));
        EXPECT_EQ(r.Branch, row.branch);
        EXPECT_FLOAT_EQ(*r.σc, row.σc);
        EXPECT_TRUE(r.BearingPassed);
        // Qa is 0.4 × N up to the no-tension limit and 0.4 × (Z + N) beyond it: 0.4 × 286.5 =
        // 114.6.
        EXPECT_FLOAT_EQ(*r.Qa, row.Qa);
        EXPECT_TRUE(r.ShearPassed);
    }
}

// At e = 60 the rounded σc is 1.3 and Qa is 80, so fc = 1.3 and Q = 80 make each side equal. Both
// checks then fail, so bearing passes only with σc strictly below fc, and shear only with Qa
// strictly above Q.
TEST(ConcreteCheck, EqualValuesFail)
{
    ConcreteInputs in = Plate(60);
    in.fc = 1.3f;     // σc = fc
    in.Loads.Q = 80;  // Qa = Q
    const ConcreteResult r = CheckConcreteBearingAndShear(in);
    EXPECT_FALSE(r.BearingPassed);
    EXPECT_FALSE(r.ShearPassed);
}

// Each row breaks one input and says which result stays defined. A NaN or zero Xn, a zero width,
// and an e past B/2 = 300 that is still inside the no-tension limit each leave σc unset. A NaN Z
// leaves only Qa unset.
TEST(ConcreteCheck, UndefinedInputsLeaveTheStressUndefined)
{
    struct Row {
        const char* what;
        ConcreteInputs in;
        bool σc, Qa;
    };
    ConcreteInputs noWidth = Plate(60);
    noWidth.Bw = 0;
    ConcreteInputs beyondHalf = Plate(120);
    beyondHalf.NoTensionLimit = 400;  // e = 320 ≥ B/2 in partial compression
    beyondHalf.e = 320;
    const Row rows[] = {
        {"no neutral axis", Plate(400, NAN), false, true},
        {"no bolt tension", Plate(400, 198, NAN), true, false},
        {"neutral axis at the edge", Plate(400, 0), false, true},
        {"no plate width", noWidth, false, true},
        {"e beyond half the plate", beyondHalf, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ConcreteResult r = CheckConcreteBearingAndShear(row.in);
        EXPECT_EQ(r.σc.has_value(), row.σc);
        EXPECT_EQ(r.Qa.has_value(), row.Qa);
        // StoreConcreteResult must write NaN to ConcreteBearingStress when σc is unset, and a
        // number when it is set.
        CheckState s;
        StoreConcreteResult(r, s);
        EXPECT_EQ(std::isnan(s.ConcreteBearingStress), !row.σc);
    }
}

// ViewMode 1 follows QchOnScreen and ViewMode 2 follows QchOnPrint, each ignoring the other
// option; -1 means on and 0 off. ViewMode 3 hides the check even with both options at -1.
TEST(ShearCheckShown, EachOutputFollowsItsOwnOption)
{
    struct Row {
        std::int16_t viewMode, onScreen, onPrint;
        bool shown;
    };
    const Row rows[] = {{1, -1, 0, true}, {1, 0, -1, false}, {2, 0, -1, true}, {2, -1, 0, false}, {3, -1, -1, false}};
    for (const Row& row : rows) {
        ReportOptions options;
        options.ViewMode = row.viewMode;
        options.QchOnScreen = row.onScreen;
        options.QchOnPrint = row.onPrint;
        EXPECT_EQ(ShearCheckShown(options), row.shown) << row.viewMode << " " << row.onScreen << " " << row.onPrint;
    }
}

using ConcretePrintTest = ChapterTest;

// SectionNo starts at 2, so the three headings print as 3), 4) and 5), and the counter ends on the
// last number used. The stress unit is split over the three texts "N/mm", "2" and ")".
TEST_F(ConcretePrintTest, AnchorageHeadingThenTheConcreteAndShearSections)
{
    HeadingCounters headings;
    headings.SectionNo = 2;
    PrintAnchorageHeading(writer, headings);
    PrintConcreteBearingAndShear(writer, headings, CheckConcreteBearingAndShear(Plate(400)));
    EXPECT_EQ(headings.SectionNo, 5);
    EXPECT_EQ(Texts(), (QStringList{
                           "3) アンカーボルトの定着の検討",
                           "φ1 = 低減係数で0.6(短期荷重時)",
                           "4) コンクリートの最大圧縮応力度",
                           "σc",
                           "= 2･N×1000×(e + D/2 - du)/(b･Xn(D - du - Xn/3))",
                           "= 2×200×1000×(400＋600/2-150.0)/(400×198×(600-150.0-198/3))",
                           "= 7.2 ＜ 14 (N/mm",
                           "2",
                           ")" + VerdictOk,
                           "5) せん断力の検討",
                           "D/6+du/3 < e なので",
                           "Qa",
                           "= 0.4(Z + Nd)",
                           "= 0.4×(86.5＋200.0)",
                           "= 114.6 ＞ |Qd| = 60.0 (kN)" + VerdictOk,
                       }));
    // The note under the anchorage heading sits 5 further right than the heading itself.
    EXPECT_EQ(XOf(QStringLiteral("3) アンカーボルトの定着の検討")), 25.0f);
    EXPECT_EQ(XOf(QStringLiteral("φ1 = 低減係数で0.6(短期荷重時)")), 30.0f);
}

// Two prints share one writer. The first has σc equal to fc and Qa equal to Q, printed with ≧ and
// ≦ and the NG verdict. The second is in the no-bolt-tension branch, whose substitution uses 600/2
// − e.
TEST_F(ConcretePrintTest, FailuresAndTheOtherBranches)
{
    HeadingCounters headings;
    ConcreteInputs full = Plate(60);
    full.fc = 1.3f;
    full.Loads.Q = 80;
    PrintConcreteBearingAndShear(writer, headings, CheckConcreteBearingAndShear(full));
    PrintConcreteBearingAndShear(writer, headings, CheckConcreteBearingAndShear(Plate(120)));
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("= (200×1000 /( 400×600 ))×(1 + 6×60 / 600)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 1.3 ≧ 1.3 (N/mm")));
    EXPECT_TRUE(texts.contains(QStringLiteral("e <= B/6 なので")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 80.0 ≦ |Qd| = 80.0 (kN)") + VerdictNg));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 2×200×1000/(3×400×(600/2-120.0))")));
    EXPECT_TRUE(texts.contains(QStringLiteral("B/6 < e <= B/6+du/3 なので")));
    EXPECT_EQ(ng.Items, (QStringList{"1", "1"}));
}

// With PrimeMark set, the case lines of the two compression branches mark B and du, while the
// bolt-tension line keeps D and du unmarked.
TEST_F(ConcretePrintTest, DiagonalCaseLinesCarryThePrimeExceptInTension)
{
    HeadingCounters headings;
    for (float e : {60.0f, 120.0f, 400.0f}) {
        ConcreteInputs in = Plate(e);
        in.PrimeMark = QStringLiteral("'");
        PrintConcreteBearingAndShear(writer, headings, CheckConcreteBearingAndShear(in));
    }
    const QStringList lines = Texts().filter(QStringLiteral("なので"));
    EXPECT_EQ(lines, (QStringList{"e <= B'/6 なので", "B'/6 < e <= B'/6+du'/3 なので", "D/6+du/3 < e なので"}));
}

// Without shear the counter moves by one, for the concrete section alone, and no text mentions
// shear.
TEST_F(ConcretePrintTest, ShearSwitchedOffPrintsTheConcreteOnly)
{
    HeadingCounters headings;
    ConcreteInputs in = Plate(60);
    in.ShearShown = false;
    PrintConcreteBearingAndShear(writer, headings, CheckConcreteBearingAndShear(in));
    EXPECT_EQ(headings.SectionNo, 1);
    EXPECT_TRUE(Texts().filter(QStringLiteral("せん断")).isEmpty());
}

// With Xn and Z both NaN, 計算できません stands in for each missing value and for both results. The
// results carry no relation or limit, and each check adds one to NGCount.
TEST_F(ConcretePrintTest, UndefinedStressFailsWithoutARelation)
{
    HeadingCounters headings;
    PrintConcreteBearingAndShear(writer, headings, CheckConcreteBearingAndShear(Plate(400, NAN, NAN)));
    const QStringList texts = Texts();
    EXPECT_TRUE(
        texts.contains(QStringLiteral("= 2×200×1000×(400＋600/2-150.0)/(400×計算できません×(600-150.0-計算できません/3))")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 計算できません") + VerdictNg));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 計算できません  |Qd| = 60.0 (kN)") + VerdictNg));
    EXPECT_EQ(writer.NGCount, 2);
}

}  // namespace
}  // namespace quorvel::test
