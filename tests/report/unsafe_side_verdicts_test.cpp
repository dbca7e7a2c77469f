// Cases whose verdict turns on the round column's bolt centroid, on a box column's area and on the
// loads and lever of the diagonal column's strip: with the bolts' true lever arm, the section's true
// area, the whole moment and shear, and the plate measured from the column face they fail, as
// equilibrium says they must.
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

TEST_F(ReportRunTest, DiagonalColumnChecksItsStripWithTheWholeMomentAndShear)
{
    // The diagonal strip B' × D with its one bolt resists the whole Md and Qd (not Md/√2 and Qd/√2), and
    // its tension-side plate spans from the bolt to the column face, g = dt' − D/2.
    struct Row {
        const char* what;
        QVariantMap changes;
        QStringList expected;  // texts the case prints, each exactly
    };
    const QVariantMap k49 = {
        {"Dx", 300}, {"Dy", 300}, {"t1", 12}, {"r", 30}, {"材種No", 2}, {"材種名", "BCR295"},
        {"Bx", 600}, {"By", 600}, {"t", 36}, {"dcx", 150}, {"dcy", 150}, {"dtx", 180}, {"dty", 180},
        {"φ", 24}, {"lb", 480}, {"Mpx", 135}, {"Mpy", 135}, {"Qdx", 40}, {"Qdy", 40},
        {"BPFt", 325}, {"BPLFt", 216.6}, {"BPSFt", 325}, {"BPLFs", 125}, {"BPSFs", 187.6},
        {"cFc", 24}, {"LcFc", 8}, {"ScFc", 16}, {"方針", 1},
    };
    const QString passes = QStringLiteral("　ＯＫ");
    const QString fails = QStringLiteral("  ＮＧ ←←←←←←←←←←");
    const Row rows[] = {
        // Md/√2 = 28.3 and Qd/√2 = 14.1 printed e = 189, T = 7.6, σt/ft = 0.09, σc = 3.5 and g = du' = 79.1.
        {"□-250×9 on 500 × 500, M22 150 from the centre both ways",
         {{"Qdx", 20}, {"Qdy", 20}},
         {"e = |Mdx'| * 1000 / Ndx = 40 * 1000 / 150 = 267 (mm)", "= 24.4 (kN)(ボルト1本の引張力)",
          "= 64 / 235 = 0.27＜ 1" + passes, "= 5.1 ＜ 14 (N/mm", "= 69.8 ＞ |Qdx'| = 20.0 (kN)" + passes,
          "g = dt' - D/2 = 212.1 - 250/2 = 87.1 (mm)", " = 233 / 271"}},
        // Md/√2 passed the bolt at σt/ft = 0.95; the exact solutions of the base give 1.08 and 1.19.
        {"□-300×12 r30 on 600 × 600, M24 180 from the centre both ways",
         k49,
         {"e = |Mdx'| * 1000 / Ndx = 135 * 1000 / 150 = 900 (mm)", "= 170.2 (kN)(ボルト1本の引張力)",
          "= 377 / 235 = 1.60≧ 1" + fails, "= 11.4 ＜ 16 (N/mm", "= 128.1 ＞ |Qdx'| = 40.0 (kN)" + passes,
          "g = dt' - D/2 = 254.6 - 300/2 = 104.6 (mm)", " = 0.59 ＜ 1" + passes}},
        // du' < 0 stays in the limit and the neutral axis, bracketed where it is substituted; the plate's
        // lever to the column face is positive (the strip's end gave g = du' ≦ 0: 計算できません).
        {"□-300×12 on 750 × 750, bolts 50 from both edges: beyond the strip's end",
         With(k49, {{"r", 0}, {"Bx", 750}, {"By", 750}, {"t", 40}, {"dtx", 325}, {"dty", 325}, {"NL", 300},
                    {"NEx", 100}, {"NEy", 100}, {"Mpx", 150}, {"Mpy", 150}, {"Qdx", 50}, {"Qdy", 50}}),
         {"B' = 910 (mm)  du' = -4.4 (mm)(対角方向)",
          "B'/6+du'/3 = 910/6 + (-4.4)/3 = 150.2 ＜ e  （アンカーボルトに引っ張り力が生じる）",
          "= 200.0×(750-910/2 ＋294/3) / (910-(-4.4)-294/3)", "= 96.3 (kN)(ボルト1本の引張力)",
          "= 213 / 235 = 0.91＜ 1" + passes, "= 2×200×1000×(750＋910/2-(-4.4))/(300×294×(910-(-4.4)-294/3))",
          "= 6.7 ＜ 16 (N/mm", "= 118.5 ＞ |Qdx'| = 50.0 (kN)" + passes,
          "g = dt' - D/2 = 459.6 - 300/2 = 309.6 (mm)", " = 0.51 ＜ 1" + passes}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(WorkingCopy());
        UseCases({With(ThreeCases().at(2), row.changes)});
        Run();
        const QStringList texts = AllTexts(*surface);
        for (const QString& expected : row.expected)
            EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
        EXPECT_TRUE(texts.filter(QStringLiteral("のため計算できません")).isEmpty());
    }
}

}  // namespace
}  // namespace quorvel::test
