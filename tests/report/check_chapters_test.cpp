// The check chapters inside the report run: their order and numbering per pattern, the shear output on
// screen and on paper, the values handed from one check to the next, and the collapse chapter's gate
// and its second run of the bolt and concrete checks.
#include <QRegularExpression>

#include "report/report_run_fixture.h"

#include "prg/calc/collapse_chapter.h"

namespace quorvel::test {
namespace {

using Device = RecordingSurface::Device;

class CheckChaptersTest : public ReportRunTest {
protected:
    // The chapter and section headings of the run, in drawing order.
    QStringList Headings() const
    {
        static const QRegularExpression heading(QStringLiteral("^(\\d+\\. |\\d+\\) |\\(\\d+\\) )"));
        QStringList out;
        for (const auto& t : surface->Texts)
            if (heading.match(t.Text).hasMatch())
                out << t.Text;
        return out;
    }

    QStringList AllTexts() const
    {
        QStringList out;
        for (const auto& t : surface->Texts)
            out << t.Text;
        return out;
    }
};

TEST_F(CheckChaptersTest, HColumnChaptersInOrderWithoutGaps)
{
    UseCases({ThreeCases().at(0)});
    Run();
    const QStringList h = Headings();
    const QStringList expected = {
        "1. 柱脚の許容応力度の検討",     "1) 応力解析のための回転剛性を求める", "2) アンカーボルトの検討",
        "3) アンカーボルトの定着の検討", "4) コンクリートの最大圧縮応力度",     "5) せん断力の検討",
        "6) ベースプレートの板厚の検討",
    };
    ASSERT_GE(h.size(), expected.size());
    EXPECT_EQ(h.mid(0, expected.size()), expected);
    // The collapse chapter comes last and numbers its sections afresh, one for each column of the
    // earthquake.
    const auto collapse = h.indexOf(QStringLiteral("2. 崩壊メカニズム時の安全性の検討"));
    ASSERT_GT(collapse, 0);
    EXPECT_EQ(h.value(collapse + 1), QStringLiteral("1) 柱脚の保有耐力接合の検討（圧縮側柱）"));
    EXPECT_TRUE(h.mid(collapse).contains(QStringLiteral("2) 柱脚の保有耐力接合の検討（引張側柱）")));
    EXPECT_EQ(report.Headings.ChapterNo, 2);
    // What the checks handed on: e and its limits, the neutral axis, the bolt tension, σc.
    EXPECT_EQ(report.Checks.e, 400);
    EXPECT_FLOAT_EQ(report.Checks.NoTensionLimit, 116.7f);  // 600/6 + 50/3
    EXPECT_EQ(report.Checks.Xn, 233);
    EXPECT_FLOAT_EQ(report.Checks.Z, 75.2f);
    EXPECT_FLOAT_EQ(report.Checks.ConcreteBearingStress, 5.9f);
    EXPECT_EQ(report.Checks.ND, 500);  // the second pass of policy 1, compression side
}

TEST_F(CheckChaptersTest, DiagonalColumnHasNoAnchorageHeadingAndNoCollapseChapter)
{
    UseCases({ThreeCases().at(2)});
    boxes.Plan(platform::forms::vbOK);  // no shear
    Run();
    const QStringList h = Headings();
    EXPECT_EQ(h.mid(0, 5),
              (QStringList{"1. 柱脚の許容応力度の検討", "1) 応力解析のための回転剛性を求める",
                           "2) アンカーボルトの検討", "3) コンクリートの最大圧縮応力度", "4) せん断力の検討"}));
    EXPECT_TRUE(h.filter(QStringLiteral("崩壊メカニズム")).isEmpty());
    EXPECT_EQ(report.Checks.PrimeMark, QStringLiteral("'"));
}

TEST_F(CheckChaptersTest, RoundColumnOpensTheSectionDesignChapter)
{
    UseCases({MorePatternCases().at(0)});
    Run();
    const QStringList h = Headings();
    EXPECT_EQ(h.mid(0, 8), (QStringList{"1. 柱脚の許容応力度の検討", "1) 応力解析のための回転剛性を求める",
                                        "2) 準備計算", "3) 中立軸位置 Xn", "2. 断面設計", "1) アンカーボルトの降伏耐力",
                                        "2) 基礎コンクリートの圧縮応力度σcの検討", "3) せん断降伏耐力"}));
    EXPECT_TRUE(h.filter(QStringLiteral("崩壊メカニズム")).isEmpty());
    EXPECT_EQ(report.Checks.XnCircular, 331);
    EXPECT_FLOAT_EQ(report.Checks.ConcreteBearingStress, 5.0f);
}

TEST_F(CheckChaptersTest, ShearOffOnScreenButOnPaperShiftsTheLaterSections)
{
    options.QchOnScreen = 0;
    options.QchOnPrint = -1;
    UseCases({ThreeCases().at(0)});
    options.ViewMode = 1;
    Run();
    const QStringList preview = Headings();
    options.ViewMode = 2;
    Run(Device::Printer);
    const QStringList printed = Headings();

    EXPECT_FALSE(preview.contains(QStringLiteral("5) せん断力の検討")));
    EXPECT_TRUE(preview.contains(QStringLiteral("5) ベースプレートの板厚の検討")));
    EXPECT_TRUE(printed.contains(QStringLiteral("5) せん断力の検討")));
    EXPECT_TRUE(printed.contains(QStringLiteral("6) ベースプレートの板厚の検討")));
}

TEST_F(CheckChaptersTest, PolicyThreeRunsTheChecksAgainWithTheDoubledStresses)
{
    // NL = 800, NE = 200, Md = 40: within the kern at Nd = 600; ND = 400 and MD = 80 give e = 200.
    UseCases({MorePatternCases().at(3)});
    Run();
    const QStringList texts = AllTexts();
    const auto chapter = texts.indexOf(QStringLiteral("2. 崩壊メカニズム時の安全性の検討"));
    ASSERT_GT(chapter, 0);
    const QStringList doubled = texts.mid(chapter);
    for (const char* line :
         {"1) 設計用応力 ", "= 800.0- 2×200.0 = 400.0 (kN)", "e = MD * 1000 / ND = 80 * 1000 / 400 = 200 (mm)",
          "= ND(e - D/2 + Xn/3)/(D - du - Xn/3)", "= T/(0.8･Ab)", "= 22.9 * 1000 / (0.8×380 ≒ 304)",
          "= 75 / 235 = 0.32＜ 1　ＯＫ", "2) コンクリートの最大圧縮応力度", "3) せん断力の検討", "= 0.4(Z + ND)",
          "= 178.3 ＞ QD = 100.0 (kN)　ＯＫ"})
        EXPECT_TRUE(doubled.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(doubled.filter(QStringLiteral("定着")).isEmpty());  // no anchorage heading the second time
    // The design pass stayed within the kern.
    EXPECT_TRUE(texts.mid(0, chapter)
                    .contains(QStringLiteral("e ≦ B/6 = 500/6 =83.3  （アンカーボルトに引っ張り力が生じない）")));
    EXPECT_EQ(report.Checks.ND, 400);
    EXPECT_FLOAT_EQ(report.Checks.ConcreteBearingStress, 6.8f);
}

TEST_F(CheckChaptersTest, DoubledStressesThatPullTheBaseAreNotChecked)
{
    // NL = 300: NE = 200 gives ND = 300 − 400 < 0; NE = 150 leaves MD without any axial force.
    for (const auto& [NE, text] : {std::pair{200, DoubledLoadPullsText}, std::pair{150, DoubledLoadZeroText}}) {
        SCOPED_TRACE(NE);
        QFile::remove(WorkingCopy());
        UseCases({With(ThreeCases().at(0), {{"方針", 3}, {"NEx", NE}})});
        Run();
        const QStringList texts = AllTexts();
        const auto chapter = texts.indexOf(QStringLiteral("2. 崩壊メカニズム時の安全性の検討"));
        ASSERT_GT(chapter, 0);
        const QStringList doubled = texts.mid(chapter);
        EXPECT_TRUE(doubled.contains(text + VerdictNg));
        EXPECT_TRUE(doubled.filter(QStringLiteral("e = MD")).isEmpty());
        EXPECT_TRUE(ng.Items.contains(QString::number(surface->TextsContaining(text).at(0).Page)));
    }
}

TEST_F(CheckChaptersTest, MomentAndShearOfEitherSignGiveTheSameChecks)
{
    // Bolts in tension (pattern 1), the diagonal column, the round column, and policy 3's doubled
    // stresses: everything after the stress block and the NG list are the same for ±Md and ±Qd.
    const QList<QVariantMap> cases = {ThreeCases().at(0), With(ThreeCases().at(2), {{"Qdx", 30}}),
                                      MorePatternCases().at(0), MorePatternCases().at(3)};
    const auto checks = [this] {
        const QStringList texts = AllTexts();
        return texts.mid(texts.indexOf(QStringLiteral("1. 柱脚の許容応力度の検討")));
    };
    for (const QVariantMap& c : cases) {
        SCOPED_TRACE(c.value("ptn").toInt());
        QFile::remove(WorkingCopy());
        UseCases({c});
        Run();
        const QStringList reference = checks();
        const QStringList referenceNg = ng.Items;
        ASSERT_GT(reference.size(), 10);
        for (const auto& [m, q] : {std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}}) {
            SCOPED_TRACE(QStringLiteral("Md × %1, Qd × %2").arg(m).arg(q).toStdString());
            QFile::remove(WorkingCopy());
            UseCases({With(c, {{"Mpx", m * c.value("Mpx").toDouble()}, {"Qdx", q * c.value("Qdx").toDouble()}})});
            Run();
            EXPECT_EQ(checks(), reference);
            EXPECT_EQ(ng.Items, referenceNg);
        }
    }
}

TEST_F(CheckChaptersTest, AGradeOutsideTheTableHasNoStrengthAndBorrowsNone)
{
    // Known grade (SN490), a grade written by another tool, known grade (SN400): policies 1 and 2, so
    // the collapse chapter needs F for Mp, N/Ny, Mpc and the bending sentence.
    const QVariantMap known = ThreeCases().at(0);
    const QVariantMap unknown = With(ThreeCases().at(1), {{"材種名", "XYZ999"}});
    const QVariantMap third = MorePatternCases().at(1);
    const QString line = UnknownStrengthText(QStringLiteral("XYZ999")) + VerdictNg;
    const auto textsOfCase = [this](int c) {
        QStringList out;
        const int first = writer.CasePageIndex[c];
        const int next = c < state.CaseCount ? writer.CasePageIndex[c + 1] : writer.PageCount + 1;
        for (const auto& t : surface->Texts)
            if (t.Page >= first && t.Page < next)
                out << t.Text;
        return out;
    };

    UseCases({known, With(unknown, {{"材種名", "BCR295"}}), third});
    Run();
    const int ngWithAKnownGrade = writer.NGCount;
    QFile::remove(WorkingCopy());
    UseCases({known, unknown, third});
    Run();
    const QStringList second = textsOfCase(2);
    EXPECT_TRUE(second.contains(QStringLiteral(" (XYZ999)")));
    EXPECT_EQ(second.count(line), 4);  // in place of Mp and of the bending sentence, for both columns
    for (const char* needsF : {"Mp", "N/Ny", "∴Mpc", "1.3Mpc", "(cm3)×", "柱脚の Mu"})
        EXPECT_TRUE(second.filter(QString::fromUtf8(needsF)).isEmpty()) << needsF;
    for (const char* needsNoF : {"Aw/A", "Nu", "Mu", "(2) せん断の検討　Qu", "1) 設計用応力 "})
        EXPECT_TRUE(second.contains(QString::fromUtf8(needsNoF))) << needsNoF;
    EXPECT_EQ(writer.NGCount, ngWithAKnownGrade + 2);  // once for each column of the case
    EXPECT_TRUE(ng.Items.contains(QString::number(surface->TextsContaining(line).at(0).Page)));
    // The cases around it take their own F.
    EXPECT_FALSE(textsOfCase(1).filter(QStringLiteral("(cm3)×325(N/mm2)")).isEmpty());
    EXPECT_FALSE(textsOfCase(3).filter(QStringLiteral("(cm3)×235(N/mm2)")).isEmpty());
    EXPECT_TRUE(textsOfCase(3).filter(QStringLiteral("計算できません")).isEmpty());

    // First in the run: no strength either (not 0).
    QFile::remove(WorkingCopy());
    UseCases({unknown, known});
    Run();
    EXPECT_EQ(textsOfCase(1).count(line), 4);
    EXPECT_TRUE(textsOfCase(1).filter(QStringLiteral("(cm3)×")).isEmpty());
    EXPECT_FALSE(textsOfCase(2).filter(QStringLiteral("(cm3)×325(N/mm2)")).isEmpty());
}

TEST_F(CheckChaptersTest, TheDiagonalColumnsYLoadsChangeNothingInTheReport)
{
    // The report checks the x direction only: y loads unlike the x ones give the same pages.
    const QVariantMap equal = With(ThreeCases().at(2), {{"NEy", 50}, {"Mpy", 40}, {"Qdx", 30}, {"Qdy", 30}});
    UseCases({equal});
    Run();
    const QStringList reference = AllTexts();
    const QStringList referenceNg = ng.Items;
    QFile::remove(WorkingCopy());
    UseCases({With(equal, {{"NEy", 180}, {"Mpy", -95.5}, {"Qdy", 0}})});
    Run();
    EXPECT_EQ(AllTexts(), reference);
    EXPECT_EQ(ng.Items, referenceNg);
    EXPECT_TRUE(boxes.Shown.isEmpty());  // a y load of 0 is not asked about either
}

TEST_F(CheckChaptersTest, CollapseOutputOffLeavesTheChapterOut)
{
    state.CollapseOutput = 0;
    UseCases({ThreeCases().at(0)});
    Run();
    EXPECT_TRUE(Headings().filter(QStringLiteral("崩壊メカニズム")).isEmpty());
    EXPECT_EQ(report.Headings.ChapterNo, 1);
}

}  // namespace
}  // namespace quorvel::test
