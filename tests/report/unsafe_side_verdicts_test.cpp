// Cases whose verdict turns on the round column's bolt centroid and on a box column's area: with the
// bolts' true lever arm and the section's true area they fail, as equilibrium says they must.
#include <gtest/gtest.h>

#include "report/report_run_fixture.h"

namespace quorvel::test {
namespace {

// Every text the run drew, in drawing order.
QStringList AllTexts(const RecordingSurface& surface)
{
    QStringList texts;
    for (const auto& t : surface.Texts)
        texts << t.Text;
    return texts;
}

TEST_F(ReportRunTest, RoundColumnWhoseFourBoltsCannotCarryTheTension)
{
    // Pipe 267.4 × 9.3 on a 520 plate, four M24 on a circle 45 mm outside it. Of the three tension-side
    // bolts two stand on the neutral line: their centroid is Rb / 3 = 178.7 / 3 → 60 from the centre, not
    // the 119 that made aPy 239 ≥ T 190.4 pass.
    UseCases({With(MorePatternCases().at(0), {{"Dx", 267.4}, {"Dy", 9.3}, {"Bx", 520}, {"By", 45},
                                              {"dcx", 133.7}, {"ntx", 4}, {"φ", 24}, {"lb", 480},
                                              {"NL", 250}, {"NEx", 150}, {"Mpx", 90}, {"cFc", 24}})});
    Run();
    const QStringList texts = AllTexts(*surface);
    EXPECT_TRUE(texts.filter(QStringLiteral("dt = 60 (mm)")).size() == 1) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("引張側アンカーボルト本数 ABLn = 3 (本)")));
    const QStringList aPy = texts.filter(QStringLiteral("= 239 (kN)"));
    ASSERT_EQ(aPy.size(), 1) << texts.join('\n').toStdString();
    EXPECT_TRUE(aPy[0].contains(QStringLiteral("＜ 280.084 (kN)  ＮＧ"))) << aPy[0].toStdString();
}

TEST_F(ReportRunTest, BoxColumnThatIsNotAFullStrengthConnection)
{
    // □-300×300×12 r30: the section's 13,330 mm² (not 11,520) gives Ny = 3,932 and a smaller N/Ny, so
    // more of the column's plastic moment remains for the base to match, and its Mu does not.
    UseCases({With(ThreeCases().at(1), {{"φ", 27}, {"lb", 540}, {"NL", 1100}, {"NEx", 100}, {"Mpx", 100},
                                        {"Qdx", 45}, {"cFc", 24}, {"方針", 1}})});
    Run();
    const QStringList texts = AllTexts(*surface);
    const QString text = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 5,760/(2×13,330)"))) << text.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("= 1,300.0/3,932.0")));
    // 1.2 × 1.14 × (1 − 0.33) × 41,890 = 38,395 against Mu = 375.7 kN·m; the area left out of the corners
    // made it 35,530 and the connection full-strength.
    EXPECT_TRUE(texts.contains(QStringLiteral("= 38,395 (kN･cm)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("柱脚の Mu ＜ 1.2×柱の Mpc 　（保有耐力接合となっていない）")));
    EXPECT_TRUE(texts.filter(QStringLiteral("柱脚の Mu")).filter(QStringLiteral("となっている")).isEmpty());
}

}  // namespace
}  // namespace quorvel::test
