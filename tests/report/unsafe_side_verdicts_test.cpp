// Cases whose verdict turns on the round column's bolt centroid, on a box column's area and on the
// loads and lever of the diagonal column's strip: with the bolts' true lever arm, the section's true
// area, the whole moment and shear, and the plate measured from the column face they fail, as
// equilibrium says they must.
#include <gtest/gtest.h>

#include <QRegularExpression>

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
    UseCases({With(MorePatternCases().at(0), {{"Dx", 267.4},
                                              {"Dy", 9.3},
                                              {"Bx", 520},
                                              {"By", 45},
                                              {"dcx", 133.7},
                                              {"ntx", 4},
                                              {"φ", 24},
                                              {"lb", 480},
                                              {"NL", 250},
                                              {"NEx", 150},
                                              {"Mpx", 90},
                                              {"cFc", 24}})});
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
    UseCases({With(
        ThreeCases().at(1),
        {{"φ", 27}, {"lb", 540}, {"NL", 1100}, {"NEx", 100}, {"Mpx", 100}, {"Qdx", 45}, {"cFc", 24}, {"方針", 1}})});
    Run();
    const QStringList texts = AllTexts(*surface);
    const QString text = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 5,760/13,330"))) << text.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("= 1,300.0/3,932.0")));
    // N within the two webs: 1.2 × (41,890 − 1,300,000² / (8 × 12 × 295) / 10⁴) = 43,106 against
    // Mu = 375.7 kN·m; the area left out of the corners made α·Mpc 35,530 and the connection full-strength.
    EXPECT_TRUE(texts.contains(QStringLiteral("= 43,106 (kN･cm)")));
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
        {"Dx", 300},  {"Dy", 300},   {"t1", 12},       {"r", 30},      {"材種No", 2},  {"材種名", "BCR295"},
        {"Bx", 600},  {"By", 600},   {"t", 36},        {"dcx", 150},   {"dcy", 150},   {"dtx", 180},
        {"dty", 180}, {"φ", 24},     {"lb", 480},      {"Mpx", 135},   {"Mpy", 135},   {"Qdx", 40},
        {"Qdy", 40},  {"BPFt", 325}, {"BPLFt", 216.6}, {"BPSFt", 325}, {"BPLFs", 125}, {"BPSFs", 187.6},
        {"cFc", 24},  {"LcFc", 8},   {"ScFc", 16},     {"方針", 1},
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
         With(k49, {{"r", 0},
                    {"Bx", 750},
                    {"By", 750},
                    {"t", 40},
                    {"dtx", 325},
                    {"dty", 325},
                    {"NL", 300},
                    {"NEx", 100},
                    {"NEy", 100},
                    {"Mpx", 150},
                    {"Mpy", 150},
                    {"Qdx", 50},
                    {"Qdy", 50}}),
         {"B' = 910 (mm)  du' = -4.4 (mm)(対角方向)",
          "B'/6+du'/3 = 910/6 + (-4.4)/3 = 150.2 ＜ e  （アンカーボルトに引っ張り力が生じる）",
          "= 200.0×(750-910/2 ＋294/3) / (910-(-4.4)-294/3)", "= 96.3 (kN)(ボルト1本の引張力)",
          "= 213 / 235 = 0.91＜ 1" + passes, "= 2×200×1000×(750＋910/2-(-4.4))/(300×294×(910-(-4.4)-294/3))",
          "= 6.7 ＜ 16 (N/mm", "= 118.5 ＞ |Qdx'| = 50.0 (kN)" + passes, "g = dt' - D/2 = 459.6 - 300/2 = 309.6 (mm)",
          " = 0.51 ＜ 1" + passes}},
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

// The lines from the collapse chapter's heading to the end of the run, page footers left out.
QStringList CollapseChapterTexts(const QStringList& texts)
{
    static const QRegularExpression footer(QStringLiteral("^- \\d+ -$"));
    QStringList chapter =
        texts.mid(texts.indexOf(QRegularExpression(QStringLiteral("\\d+\\. 崩壊メカニズム時の安全性の検討"))));
    chapter.removeIf([](const QString& t) { return footer.match(t).hasMatch(); });
    return chapter;
}

TEST_F(ReportRunTest, CollapseChapterChecksBothColumnsOfTheEarthquake)
{
    // NE is a variation of the axial force either way: the column it presses takes N = NL + 2|NE|, the one
    // it lifts N = NL − 2|NE|, each with its own Mpc, Mu and verdicts, whichever sign NE is typed with. A
    // box column carries N in its two webs first, then in its flanges.
    struct Block {
        QStringList expected;  // texts the block prints, each exactly
    };
    struct Row {
        const char* what;
        QVariantMap changes;
        Block compression, tension;
    };
    const QVariantMap r1 = {
        {"Bx", 500},  {"By", 500},  {"t", 40},    {"dtx", 190}, {"dty", 190},  {"φ", 24},     {"lb", 600}, {"NL", 1200},
        {"NEx", 330}, {"NEy", 330}, {"Mpx", 140}, {"Mpy", 140}, {"Qdx", 150},  {"Qdy", 150},  {"cFc", 21}, {"LcFc", 7},
        {"ScFc", 14}, {"方針", 1},  {"Rib", 1},   {"Ribt", 16}, {"Ribb", 150}, {"Ribh", 250}, {"RibS", 9},
    };
    const QString notFull = QStringLiteral("柱脚の Mu ＜ 1.2×柱の Mpc 　（保有耐力接合となっていない）");
    const QString passes = QStringLiteral("　ＯＫ");
    const QString fails = QStringLiteral("  ＮＧ ←←←←←←←←←←");
    const Block boxCompression = {{
        // 1.14 × (1 − 0.47) × 41,890 = 25,310 made 1.2Mpc 30,372 ≦ Mu and the connection full strength.
        "= 1200 + 2×330",
        "= 1,860.0/3,932.0",
        "= 5,760/13,330",
        "= 0.43",
        "N/Ny ＞ Aw/A",
        "= (3,932.0 - 1,860.0)×(300 - 12)/2/10",
        "= 29,837 kN･cm",
        "= 35,804 (kN･cm)",
        "= 317.8 (kN･m)",
        notFull,
        "= 1,200.0+ 2×330.0 = 1,860.0 (kN)",
        "Mu = 317.8 ＞ 280.0" + passes,
    }};
    const Block boxTension = {{
        "= 1200 - 2×330",
        "= 540.0/3,932.0",
        "0 ＜ N/Ny ≦ Aw/A",
        "= 41,890 - (540.0×1000)^2/(8×12×295)/10000",
        "= 40,860 kN･cm",
        "= 196.7 (kN･m)",
        notFull,
        "= 1,200.0- 2×330.0 = 540.0 (kN)",
        "Mu = 196.7 ≦ 280.0" + fails,
    }};
    const Row rows[] = {
        {"R1: □-300×12 r30 BCR295, NEx +330", With(ThreeCases().at(1), r1), boxCompression, boxTension},
        {"R2: R1 with NEx −330", With(ThreeCases().at(1), With(r1, {{"NEx", -330}, {"NEy", -330}})), boxCompression,
         boxTension},
        // An H column keeps 1.14·(1 − N/Ny)·Mp and its Aw/2A.
        {"H-400×200×8×13 SN490 on 640 × 640 × 40",
         With(ThreeCases().at(0),
              {{"Bx", 640}, {"By", 640}, {"t", 40}, {"NL", 450}, {"NEx", 150}, {"Mpx", 90}, {"Qdx", 120}, {"方針", 1}}),
         {{"= 450 + 2×150", "= 750.0/2,662.0", "= 2,992/(2×8,192)", "N/Ny ≧ Aw/2A", "= 1.14×(1-0.28)×43,225",
           "= 35,479 kN･cm", "= 42,575 (kN･cm)", "= 288.9 (kN･m)", notFull, "Mu = 288.9 ＞ 180.0" + passes,
           "Qu = 448.8 ＞ 240.0" + passes}},
         // With little axial force left, neither friction nor Mu holds the doubled loads.
         {{"= 450 - 2×150", "= 150.0/2,662.0", "N/Ny ＜ Aw/2A", "= 1.2×43,225", "= 51,870 (kN･cm)", "= 128.3 (kN･m)",
           notFull, "Mu = 128.3 ≦ 180.0" + fails, "Qu = 148.8 ≦ 240.0" + fails}}},
    };
    QStringList chapterOfR1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(WorkingCopy());
        UseCases({row.changes});
        Run();
        const QStringList chapter = CollapseChapterTexts(AllTexts(*surface));
        const auto tension = chapter.indexOf(QStringLiteral("2) 柱脚の保有耐力接合の検討（引張側柱）"));
        ASSERT_EQ(chapter.value(1), QStringLiteral("1) 柱脚の保有耐力接合の検討（圧縮側柱）"));
        ASSERT_GT(tension, 1);
        const QStringList blocks[] = {chapter.mid(0, tension), chapter.mid(tension)};
        const Block* expected[] = {&row.compression, &row.tension};
        for (int b = 0; b < 2; ++b)
            for (const QString& line : expected[b]->expected)
                EXPECT_TRUE(blocks[b].contains(line)) << (b == 0 ? "compression: " : "tension: ") << line.toStdString();
        if (chapterOfR1.isEmpty()) {
            chapterOfR1 = chapter;
        } else if (row.changes.value("NEx").toFloat() < 0) {
            EXPECT_EQ(chapter, chapterOfR1);
        }
    }
}

}  // namespace
}  // namespace quorvel::test
