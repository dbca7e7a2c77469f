// A case whose stored values the report cannot soundly check (a damaged or hand-written file): the case
// prints its head, one line naming the field with ＮＧ, and no check; the project's other cases print as
// they would without it.

#include "platform/dao/database.h"
#include "report/report_run_fixture.h"
#include "report/texts_by_case.h"
#include "report/unsound_lines.h"
#include "tools/report_dump/text_dump.h"

namespace quorvel::test {
namespace {

// The three fixture cases (H, box, diagonal box) and the round column, in this order; the diagonal one with
// a shear, so that no zero-load question stops a run.
QList<QVariantMap> FourCases()
{
    QList<QVariantMap> cases = ThreeCases() << MorePatternCases().at(0);
    cases[2].insert(QStringLiteral("Qdx"), 20);
    cases[2].insert(QStringLiteral("Qdy"), 20);
    return cases;
}

QStringList Captions()
{
    QStringList captions;
    for (const QVariantMap& c : FourCases())
        captions << c.value(QStringLiteral("適用")).toString();
    return captions;
}

// Ribs for the H column of case 1: 9 thick, 100 wide, 200 high, welded with S = 6.
QVariantMap RibsOfCase1()
{
    return {{"Rib", 1}, {"Ribt", 9}, {"Ribb", 100}, {"Ribh", 200}, {"RibS", 6}};
}

class UncheckableCaseTest : public ReportRunTest {
protected:
    // The working copy with the four cases, fields of case `no` stored as given (a text that reads as no
    // number stays a text in the number column, as SQLite keeps it).
    void UseCasesStoring(int no, const QVariantMap& stored)
    {
        QFile::remove(WorkingCopy());
        UseCases(FourCases());
        platform::dao::Database db = platform::dao::Database::Open(WorkingCopy());
        for (auto it = stored.begin(); it != stored.end(); ++it)
            db.Execute(QStringLiteral("UPDATE \"回転剛性\" SET \"%1\" = ?1 WHERE \"No\" = ?2").arg(it.key()),
                       {it.value(), no});
        db.Close();
    }
    void UseCasesStoring(int no, const QString& field, const QVariant& stored) { UseCasesStoring(no, {{field, stored}}); }

    QList<QStringList> TextsByCase(const QStringList& captions = Captions()) const
    {
        return test::TextsByCase(*surface, captions);
    }
};

TEST_F(UncheckableCaseTest, CaseBreakingARuleIsNamedAndNotChecked)
{
    UseCases(FourCases());
    ASSERT_TRUE(Run());
    const QList<QStringList> sound = TextsByCase();
    ASSERT_EQ(sound.size(), 4);

    struct Row {
        int no;  // 1 H, 2 box, 3 diagonal box, 4 round
        const char* field;
        QVariant stored;
        const char* caption;  // the field as the line names it
        QVariantMap with{};   // the case's other changes
    };
    const QString longRemark(256, QChar(0x67F1));
    const QVariantMap ribs = RibsOfCase1();
    const Row rows[] = {
        // Numbers no field holds, and texts in number columns.
        {1, "By", "inf", "ベースプレートサイズ[By]"},
        {1, "t", "-inf", "ベースプレート厚[t]"},
        {1, "BPFt", "nan", "ベースプレートの[Ft]"},
        {1, "NL", "abc", "長期軸力[NL]"},
        {1, "Qdy", 1e300, "短期せん断力[Qdy]"},
        {1, "Dx", 1e-50, "柱サイズ[H(=Dx)]"},  // a Single holds 0 in its place
        {1, "Qdy", 1e-50, "短期せん断力[Qdy]"},  // a load, which may be 0, but not one that a Single makes 0
        {1, "適用", longRemark, "[適用]"},
        // Choices the program does not know, or that no 16-bit field holds.
        {1, "ptn", 0, "[柱脚形式]"},
        {1, "ptn", 12, "[柱脚形式]"},
        {1, "ptn", "", "[柱脚形式]"},
        {1, "ptn", "abc", "[柱脚形式]"},
        {1, "ptn", 99999, "[柱脚形式]"},
        {1, "方針", 4, "[設計方針]"},
        {1, "方針", -1, "[設計方針]"},
        {3, "方針", 2.5, "[設計方針]"},
        {2, "方針", 70000, "[設計方針]"},
        {1, "材種No", 99999, "[材種]"},
        {2, "Rib", -1, "リブプレート[あり・なし]"},
        // Sizes, strengths and counts that are not above zero.
        {1, "Dx", -1e9, "柱サイズ[H(=Dx)]"},
        {1, "Dy", 0, "柱サイズ[B(=Dy)]"},
        {1, "t1", 0, "ウエブ厚[tw]"},
        {2, "t1", -1, "厚[t]"},
        {1, "r", -1, "[r]"},
        {1, "φ", 0, "アンカーボルト径[φ]"},
        {1, "lb", 0, "アンカーボルト長さ[lb]"},
        {1, "Abe", -205, "アンカーボルトのヤング係数[E]"},
        {1, "ABFt", -235, "アンカーボルトの[Ft]"},
        {2, "cFc", 0, "基礎のコンクリート[cF]"},
        {3, "dty", 0, "アンカーボルト位置[dty]"},
        {4, "Dx", -1e9, "柱直径[φ]"},
        // No number where one belongs, named as the panel names the box for the case's own pattern.
        {4, "By", "abc", "柱面からアンカーボルトの中心までの距離[BPLa]"},
        {4, "Dy", "nan", "厚[t]"},
        {1, "Dx", "inf", "柱サイズ[H(=Dx)]"},
        {3, "dtx", "abc", "アンカーボルト位置[dtx]"},
        {4, "ntx", -1, "アンカーボルト本数[n]"},
        {4, "ntx", 8.5, "アンカーボルト本数[n]"},
        {4, "ntx", 40000, "アンカーボルト本数[n]"},
        // Ribs chosen without their sizes.
        {2, "Rib", 1, "リブプレート厚[t]"},
        // Bases that cannot be built.
        {1, "dtx", 295, "アンカーボルト位置[dt]"},  // the hole reaches past the 600 plate's edge
        {2, "dtx", 155, "アンカーボルト位置[dt]"},  // the hole reaches into the 300 box
        {2, "Bx", 300, "ベースプレートサイズ[Bx]"},  // the plate no larger than the column
        {2, "Bx", 300.00001, "ベースプレートサイズ[Bx]"},  // nor as a Single reads it
        {1, "By", 150, "ベースプレートサイズ[By]"},  // a plate narrower than the column
        {1, "t2", 200, "フランジ厚[tf]"},           // flanges as thick as half the section
        {2, "t1", 150, "厚[t]"},                     // a wall as thick as half the box
        {2, "r", 1000, "[r]"},                       // corners rounded past half the box
        {2, "r", 150.0001, "[r]"},
        {3, "r", 125.0001, "[r]"},                   // and of the diagonal box
        {3, "Bx", 350, "ベースプレートサイズ[Bx]"},  // inside the diagonal's 354
        {3, "dtx", 20, "アンカーボルト位置[dtx]"},  // within the diagonal column
        {4, "Dy", 160, "厚[t]"},                     // the pipe's wall as thick as its radius
        {4, "By", 140, "柱面からアンカーボルトの中心までの距離[BPLa]"},  // the bolt circle past the plate
        // Fillet welds that leave the rib no effective length h − 2S (to the 0.1 mm the check takes).
        {1, "RibS", 100, "すみ肉サイズ[S]", ribs},
        {1, "RibS", 130, "すみ肉サイズ[S]", ribs},
        {1, "RibS", 99.98, "すみ肉サイズ[S]", ribs},
        {1, "Rib", 0, "すみ肉サイズ[S]", With(ribs, {{"RibS", 100}})},  // sizes the report checks all the same
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.no) + " " + row.field + " = " + row.stored.toString().left(20).toStdString());
        UseCasesStoring(row.no, With(row.with, {{QString::fromUtf8(row.field), row.stored}}));
        ng = NgItems();
        ASSERT_TRUE(Run());
        QStringList captions = Captions();
        if (QString::fromUtf8(row.field) == QStringLiteral("適用"))
            captions[row.no - 1] = row.stored.toString();
        const QList<QStringList> cases = TextsByCase(captions);
        ASSERT_EQ(cases.size(), 4);
        for (int c = 0; c < 4; ++c) {
            if (c + 1 != row.no) {
                EXPECT_EQ(cases[c], sound[c]) << "case " << c + 1;
                continue;
            }
            const QStringList& texts = cases[c];
            const QString line = QString::fromUtf8(row.caption) + QStringLiteral(" が不正なため計算できません") + VerdictNg;
            EXPECT_EQ(texts.last(), line);
            EXPECT_TRUE(texts.filter(QStringLiteral("ＯＫ")).isEmpty());
            EXPECT_TRUE(texts.filter(QStringLiteral("ＮＧ")).size() == 1);
        }
        EXPECT_EQ(UnsoundLines(tools::ReportTextLines(*surface)), QStringList());
    }
}

// Bases at the limits of the rules, and choices the rules read in a way of their own: each case is checked
// (and where a stored value reads as another, it prints exactly as that value does).
TEST_F(UncheckableCaseTest, BaseAtARulesLimitIsChecked)
{
    UseCases(FourCases());
    ASSERT_TRUE(Run());
    const QList<QStringList> sound = TextsByCase();
    ASSERT_EQ(sound.size(), 4);

    struct Row {
        const char* name;
        int no;  // 1 H, 2 box, 3 diagonal box, 4 round
        QVariantMap with;
        std::optional<QVariantMap> printsAs;  // the changes it prints exactly as ({} the case as it was)
        const char* line = "";                // a text of the checked case
    };
    const QVariantMap ribs = RibsOfCase1();
    const Row rows[] = {
        // The design policy: 0 or nothing stored is the first; the round column has none.
        {"H, policy 0", 1, {{"方針", 0}}, QVariantMap{}},
        {"H, policy Null", 1, {{"方針", QVariant()}}, QVariantMap{}},
        {"box, policy 0", 2, {{"方針", 0}}, QVariantMap{{"方針", 1}}},
        {"diagonal box, policy 0", 3, {{"方針", 0}}, QVariantMap{{"方針", 1}}},
        {"round, policy 0", 4, {{"方針", 0}}, QVariantMap{}},
        {"round, policy Null", 4, {{"方針", QVariant()}}, QVariantMap{}},
        {"round, policy 7", 4, {{"方針", 7}}, QVariantMap{}},
        {"round, policy beyond 16 bits", 4, {{"方針", 70000}}, QVariantMap{}},
        {"round, policy a text", 4, {{"方針", "abc"}}, QVariantMap{}},
        // Bolts and plates just inside the geometry rules.
        {"H, bolts within the column's depth", 1, {{"dtx", 150}}, std::nullopt, "  dt = 150 (mm)"},
        {"H, bolt hole 1 mm inside the plate's edge", 1, {{"dtx", 289}}, std::nullopt, "  dt = 289 (mm)"},
        {"rectangular box", 2, {{"Dy", 250}, {"dcy", 125}}, std::nullopt, "柱 □-300×250×12 r = 30"},
        {"box, bolt hole 1 mm clear of the column", 2, {{"dtx", 163}}, std::nullopt, "  dt = 163 (mm)"},
        {"round, bolt hole 1 mm clear of the pipe", 4, {{"By", 13}}, std::nullopt, "  a = 13 (mm)"},
        {"round, bolt hole 0.75 mm inside the plate", 4, {{"By", 128}}, std::nullopt, "  a = 128 (mm)"},
        // A number stored in double precision by another program: read as the Single its field holds, a
        // corner radius of half the box.
        {"box, a corner radius past half the box by less than a Single's digits", 2, {{"r", 150.000001}},
         QVariantMap{{"r", 150}}},
        // A corner radius of half the wall: the inner corner is sharp, and the box has its plastic modulus.
        {"box, a corner radius of half its wall", 2, {{"r", 6}}, std::nullopt, "= 1,490(cm3)×295(N/mm2)"},
        // Ribs whose welds leave them 0.1 mm.
        {"ribs, h − 2S = 0.1", 1, With(ribs, {{"RibS", 99.95}}), std::nullopt, "= .1 (mm)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<QStringList> expected;
        if (row.printsAs) {
            UseCasesStoring(row.no, *row.printsAs);
            ASSERT_TRUE(Run());
            expected = TextsByCase().at(row.no - 1);
        }
        UseCasesStoring(row.no, row.with);
        ng = NgItems();
        ASSERT_TRUE(Run());
        const QList<QStringList> cases = TextsByCase();
        ASSERT_EQ(cases.size(), 4);
        for (int c = 0; c < 4; ++c)
            if (c + 1 != row.no) {
                EXPECT_EQ(cases[c], sound[c]) << "case " << c + 1;
            }
        const QStringList& texts = cases[row.no - 1];
        EXPECT_TRUE(texts.filter(QStringLiteral("が不正なため計算できません")).isEmpty()) << texts.last().toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("1. 柱脚の許容応力度の検討")));
        if (expected) {
            EXPECT_EQ(texts, *expected);
        }
        if (*row.line) {
            EXPECT_FALSE(texts.filter(QString::fromUtf8(row.line)).isEmpty()) << row.line;
        }
        EXPECT_EQ(UnsoundLines(tools::ReportTextLines(*surface)), QStringList());
    }
}

TEST_F(UncheckableCaseTest, ReadableValuesAreShownBeforeTheLine)
{
    // A size that is a number but not above zero: the head and the input block show what is stored.
    UseCasesStoring(1, QStringLiteral("φ"), 0);
    ASSERT_TRUE(Run());
    const QStringList texts = TextsByCase().at(0);
    EXPECT_EQ(texts.first(), QStringLiteral("X1-Y1 通り 柱脚 C1"));
    EXPECT_TRUE(texts.contains(QStringLiteral("4-M0　Lb = 400 (mm)")));
    // A number no field holds is not shown as some other number.
    UseCasesStoring(1, QStringLiteral("By"), QStringLiteral("inf"));
    ASSERT_TRUE(Run());
    const QStringList unread = TextsByCase().at(0);
    EXPECT_EQ(unread, (QStringList{QStringLiteral("X1-Y1 通り 柱脚 C1"),
                                   QStringLiteral("ベースプレートサイズ[By] が不正なため計算できません") + VerdictNg}));
    // Nor a dt worked out from the bolt circle of a round column that has no bolts.
    UseCasesStoring(4, QStringLiteral("ntx"), 0);
    ASSERT_TRUE(Run());
    const QStringList round = TextsByCase().at(3);
    EXPECT_TRUE(round.contains(QStringLiteral("dt = 計算できません (柱断面図心から引張側アンカーボルト群重心までの距離)")));
    EXPECT_TRUE(round.filter(QStringLiteral("dt = 0")).isEmpty());
    // A round case with its bolts on their circle shows the circle's dt, whatever other rule it breaks.
    UseCasesStoring(4, QStringLiteral("lb"), 0);
    ASSERT_TRUE(Run());
    EXPECT_EQ(TextsByCase().at(3).filter(QStringLiteral("dt = ")),
              (QStringList{QStringLiteral("dt = 101 (mm)(柱断面図心から引張側アンカーボルト群重心までの距離)")}));
}

// An allowable stored apart from its strength (a file written elsewhere) that is not above zero: the check
// against it fails with 計算できません, where a negative allowable once turned an NG into an OK.
TEST_F(ReportRunTest, AllowableNotAboveZeroFailsItsCheck)
{
    struct Row {
        int no;  // of MorePatternCases: 1 round, 2 ribbed H
        const char* field;
        double stored;
        const char* line;  // a line of the case, before the NG mark
    };
    const Row rows[] = {
        {2, "ABSFt", -235, "= 55 / -235 = 計算できません"},          // the bolts' σt/ft
        {2, "ScFc", -14, "= 3.3  fc = -14 ≦ 0 のため計算できません"},  // concrete bearing
        {2, "BPSFs", -1, " = 計算できません"},                       // the rib's τ/fs
        {1, "BPSFt", 0, "よって、  bFy = 0 ≦ 0 のため計算できません"},  // the round plate
        {1, "ABSFt", -235, "よって、  ft = -235 ≦ 0 のため計算できません"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        QList<QVariantMap> cases = MorePatternCases().mid(0, 2);
        cases[row.no - 1].insert(QString::fromUtf8(row.field), row.stored);
        QFile::remove(WorkingCopy());
        UseCases(cases);
        ng = NgItems();
        ASSERT_TRUE(Run());
        EXPECT_FALSE(surface->TextsContaining(QString::fromUtf8(row.line) + VerdictNg).empty());
        EXPECT_EQ(UnsoundLines(tools::ReportTextLines(*surface)), QStringList());
    }
}

}  // namespace
}  // namespace quorvel::test
