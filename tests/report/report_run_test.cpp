// The full report run: case pages, the zero-load question and its Cancel, the stress block with the
// net-tension NG, pattern 11's texts and the section numbering of the stiffness chapter.
#include <QRegularExpression>

#include "report/report_run_fixture.h"

#include "prg/calc/case_head.h"
#include "prg/calc/input_block.h"
#include "prg/calc/pass_loads.h"

namespace quorvel::test {
namespace {

using platform::forms::vbCancel;
using platform::forms::vbOK;
using platform::forms::vbOKCancel;
using platform::forms::vbQuestion;
using Device = RecordingSurface::Device;

QVariantMap Case(int index, const QVariantMap& changes = {})
{
    QVariantMap c = ThreeCases().at(index);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

TEST_F(ReportRunTest, PreviewDrawsOnePageImagePerCaseAndListsTheNetTensionPage)
{
    UseCases(ThreeCases());
    boxes.Plan(vbOK);  // case 3 has no shear
    EXPECT_TRUE(Run());

    const int pages = writer.PageCount;
    ASSERT_EQ(surface->SavedPictures.size(), static_cast<std::size_t>(pages));
    EXPECT_EQ(surface->SavedPictures[0].Path, writer.PageImagePath(1));
    EXPECT_EQ(surface->LoadedPictures, QStringList{writer.PageImagePath(1)});
    // Every case starts on a page of its own, after the previous case's last page.
    EXPECT_EQ(writer.CasePageIndex[1], 1);
    for (int c = 2; c <= 3; ++c) {
        EXPECT_EQ(writer.PageCaseIndex[writer.CasePageIndex[c]], c);
        EXPECT_EQ(writer.PageCaseIndex[writer.CasePageIndex[c] - 1], c - 1);
    }
    EXPECT_EQ(writer.PageCaseIndex[pages], 3);
    EXPECT_EQ(state.ColumnType, 11);  // the last case's pattern
    EXPECT_FALSE(report.dbCalcData.IsOpen());

    // Case 2 is pulled: the line under Nd carries the NG verdict and its first page enters the NG list.
    const int pulledPage = writer.CasePageIndex[2];
    EXPECT_TRUE(ng.Items.contains(QString::number(pulledPage)));
    EXPECT_TRUE(ng.Visible);
    EXPECT_EQ(writer.NGCount, ng.Items.size() - 1);
    const auto pulled = surface->TextsContaining(NetTensionText);
    ASSERT_EQ(pulled.size(), 1u);
    EXPECT_EQ(pulled[0].Page, pulledPage);
    EXPECT_EQ(pulled[0].Text, NetTensionText + VerdictNg);
    EXPECT_EQ(pulled[0].X, 35.0f);
}

TEST_F(ReportRunTest, ZeroLoadQuestionListsEveryZeroLoadAndOkGoesOn)
{
    UseCases({Case(0, {{"NL", 0}, {"NEx", 0}}), Case(2)});
    boxes.Plan(vbOK).Plan(vbOK);
    EXPECT_TRUE(Run());

    ASSERT_EQ(boxes.Shown.size(), 2);
    // NL = NE = 0 makes Nd 0 as well.
    EXPECT_EQ(boxes.Shown[0].Text,
              QStringLiteral("以下の値が 0 となっています。\r\nこのまま計算をつづけてもいいですか？\r\n"
                             "長期軸力 NL\r\n短期軸力 NE\r\n設計用短期軸力 Nd=NL±NE"));
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("Quorvel"));  // no title of its own
    EXPECT_EQ(boxes.Shown[0].ButtonSet(), vbOKCancel);
    EXPECT_EQ(boxes.Shown[0].Icon(), vbQuestion);
    // A diagonal column names its symbols with the direction.
    EXPECT_EQ(boxes.Shown[1].Text,
              QStringLiteral("以下の値が 0 となっています。\r\nこのまま計算をつづけてもいいですか？\r\n"
                             "短期せん断力 Qdx"));
    EXPECT_EQ(writer.PageCaseIndex[writer.PageCount], 2);
}

TEST(ZeroLoadItems, OneLinePerZeroInTheQuestionsOrder)
{
    struct Row {
        float NL, NE, Md, Qd;
        QString suffix;
        QStringList expected;
    };
    const Row rows[] = {
        {0, 50, 30, 10, "", {"長期軸力 NL"}},
        {100, 0, 30, 10, "", {"短期軸力 NE"}},
        {100, 50, 0, 0, "x", {"短期モーメント Mpx", "短期せん断力 Qdx"}},
        {100, 100, 30, 10, "", {"設計用短期軸力 Nd=NL±NE"}},  // |NL − NE| = 0
        {100, 50, 30, 10, "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected.join(", ").toStdString());
        PassLoads loads;
        loads.NL = row.NL;
        loads.NE = row.NE;
        loads.Md = row.Md;
        loads.Qd = row.Qd;
        loads.Nd = MinSingle(std::fabs(row.NL + row.NE), std::fabs(row.NL - row.NE));
        loads.DirSuffix = row.suffix;
        EXPECT_EQ(ZeroLoadItems(loads), row.expected);
    }
}

TEST(PassLoads, NetTensionOnlyWhenTheSeismicForceExceedsTheLongTermOne)
{
    struct Row {
        float NL, NE, Nd;
        bool pulled;
    };
    const Row rows[] = {{100, 150, 50, true}, {100, -150, 50, true}, {100, 100, 0, false}, {300, 100, 200, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.NE);
        CaseWorkingSet ws;
        ws.ColumnType = 1;
        ws.NL = row.NL;
        ws.NE = {row.NE, 0};
        const PassLoads loads = ComputePassLoads(ws, 0);
        EXPECT_EQ(loads.Nd, row.Nd);  // Nd stays the smaller magnitude, never a tension
        EXPECT_EQ(loads.NetTension, row.pulled);
    }
}

TEST_F(ReportRunTest, CancelKeepsTheEarlierPagesAndDropsThePageBeingDrawn)
{
    UseCases({Case(0), Case(1), Case(2)});
    boxes.Plan(vbCancel);
    EXPECT_FALSE(Run());

    EXPECT_EQ(boxes.Shown.size(), 1);
    const int finished = writer.CasePageIndex[3] - 1;  // the pages of cases 1 and 2
    EXPECT_EQ(writer.PageCaseIndex[finished], 2);
    ASSERT_EQ(surface->SavedPictures.size(), static_cast<std::size_t>(finished));
    EXPECT_EQ(writer.PageCount, finished);
    EXPECT_TRUE(surface->TextsOn(finished + 1).isEmpty());  // neither case 3's head nor a footer
    EXPECT_EQ(surface->LoadedPictures, QStringList{writer.PageImagePath(1)});
    EXPECT_FALSE(report.dbCalcData.IsOpen());
}

TEST_F(ReportRunTest, CancelWhilePrintingSendsOnlyTheFinishedPages)
{
    UseCases({Case(0), Case(2)});
    boxes.Plan(vbCancel);
    EXPECT_FALSE(Run(Device::Printer));

    const int finished = writer.CasePageIndex[2] - 1;  // the pages of case 1
    EXPECT_EQ(surface->EndDocCount, finished);
    EXPECT_FALSE(surface->TextsOn(finished).isEmpty());
    EXPECT_TRUE(surface->TextsOn(finished + 1).isEmpty());
    EXPECT_TRUE(surface->LoadedPictures.isEmpty());
    EXPECT_EQ(writer.PageCount, finished);
}

// Every printed report page carries the grey frame once, the first one included, whether a cover (which carries
// none) comes before it or not.
TEST_F(ReportRunTest, PrintingEndsEveryCaseAsItsOwnJobAndFramesEveryReportPage)
{
    UseCases({Case(0), Case(1)});
    const struct {
        const char* what;
        std::int16_t cover;
        std::int16_t numbered;
    } covers[] = {{"no cover", 0, 0}, {"cover", 1, 0}, {"numbered cover", 1, 1}};
    for (const auto& k : covers) {
        SCOPED_TRACE(k.what);
        options.PrintCover = k.cover;
        options.CoverPageNumbered = k.numbered;
        EXPECT_TRUE(Run(Device::Printer));

        const int pages = writer.PageCount;  // the numbered cover among them
        const int sheets = surface->EndDocCount;
        EXPECT_EQ(sheets, k.cover == 1 && k.numbered == 0 ? pages + 1 : pages);
        EXPECT_TRUE(surface->SavedPictures.empty());
        QList<int> framedSheets, reportSheets;
        for (const auto& line : surface->Lines)
            if (line.IsBox && line.Colour == PageFrameColour)
                framedSheets << line.Page;
        for (int sheet = k.cover == 1 ? 2 : 1; sheet <= sheets; ++sheet)
            reportSheets << sheet;
        EXPECT_EQ(framedSheets, reportSheets);
        EXPECT_EQ(surface->TextsOn(sheets).last(), QStringLiteral("- %1 -").arg(pages));
    }
}

TEST_F(ReportRunTest, DiagonalColumnTexts)
{
    UseCases({Case(2)});
    boxes.Plan(vbOK);
    Run();
    const QStringList texts = surface->TextsOn(1);

    // □ with the diagonal note, no corner radius, the x suffixes and the diagonal moment and shear.
    EXPECT_TRUE(texts.contains(QStringLiteral("柱 □-250×250×9")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" (STKR400)（但し、◇方向に配置）")));
    for (const char* symbol : {"NEx =", "Ndx =", "Mdx =", "Qdx =", "Mdx' =", "Qdx' ="})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(symbol))) << symbol;
    // The diagonal strip is checked with the whole moment: Mdx' prints what the checks take.
    const qsizetype moment = texts.indexOf(QStringLiteral("Mdx' ="));
    ASSERT_GE(moment, 0);
    EXPECT_EQ(texts.value(moment + 1), QStringLiteral("40.0 (kN･m)"));
    // The input block prints what the formulas below substitute: dc, the lever arm dt' = 150√2 = 212.1
    // along the diagonal, the plate length B' and du' along it.
    EXPECT_TRUE(texts.contains(QStringLiteral("500 × 500 × 32  dc = 125 (mm)  dt' = 212.1 (mm)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("B' = 582 (mm)  du' = 79.1 (mm)(対角方向)")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("B'/6+du'/3 = 582/6 + 79.1/3 = 123.4 ＜ e  （アンカーボルトに引っ張り力が生じる）")));

    // Kbs with one bolt, dt' = 212.1, dc = 125 and √2: 77,900 × 337.1² / 880 / 1000 × √2 = 14,226.1.
    EXPECT_TRUE(texts.contains(QStringLiteral("= √2･E･nt･Ab( dt' + dc )")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= √2×205×1×380×(212.1＋125)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("= 14,226 (kN･m/rad)")));
}

TEST_F(ReportRunTest, ColumnLineShowsTheCornerRadiusOnlyWhenThereIsOne)
{
    UseCases({Case(0), Case(0, {{"r", 0}})});
    Run();
    EXPECT_TRUE(surface->TextsOn(1).contains(QStringLiteral("柱 Ｈ-400×200×8×13 r = 16")));
    EXPECT_TRUE(surface->TextsOn(writer.CasePageIndex[2]).contains(QStringLiteral("柱 Ｈ-400×200×8×13")));
}

TEST_F(ReportRunTest, SectionsOfTheChapterRunWithoutAGap)
{
    UseCases({Case(0)});
    Run();
    const QStringList texts = surface->TextsOn(1);
    EXPECT_TRUE(texts.contains(QStringLiteral("1. 柱脚の許容応力度の検討")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1) 応力解析のための回転剛性を求める")));
    // Every later section raises the number before its heading: the next one reads 2).
    const QStringList sections = texts.filter(QRegularExpression(QStringLiteral("^\\d+\\) ")));
    ASSERT_GE(sections.size(), 2);
    EXPECT_EQ(sections[0], QStringLiteral("1) 応力解析のための回転剛性を求める"));
    EXPECT_TRUE(sections[1].startsWith(QStringLiteral("2) "))) << sections[1].toStdString();
}

TEST_F(ReportRunTest, BoltWithoutLengthIsNotChecked)
{
    // Without a length the bolts have no stiffness: nothing after it could be checked.
    UseCases({Case(0, {{"lb", 0}})});
    Run();
    const QStringList texts = surface->TextsOn(1);
    EXPECT_TRUE(texts.contains(QStringLiteral("アンカーボルト長さ[lb] が不正なため計算できません") + VerdictNg));
    EXPECT_TRUE(texts.filter(QStringLiteral("kN･m/rad")).isEmpty());
    EXPECT_TRUE(texts.filter(QStringLiteral("ＯＫ")).isEmpty());
}

TEST_F(ReportRunTest, RunWithoutCasesDrawsNoCase)
{
    UseCases({});
    EXPECT_TRUE(Run());
    EXPECT_TRUE(surface->Texts.empty());
    EXPECT_TRUE(surface->SavedPictures.empty());
    EXPECT_EQ(ng.Items, QStringList{"-NG-"});
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST(CaseHead, RoundColumnPrintsItsPipeAndBoltCircle)
{
    // Pipe 318.5 × 10.3 on a 600 plate, 8 bolts at 50 from the pipe: Rb = 209.25, five tension bolts,
    // dt = 209.25 × (2 sin 45° + sin 90°) / 5 = 101.0 → 101; dtl = (600 − 318.5) / 2 − 50.
    MapCaseRecord record;
    record.Set("ptn", 10).Set("Dx", 318.5).Set("Dy", 10.3).Set("Bx", 600).Set("By", 50).Set("ntx", 8).Set("r", 0);
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, record, state);
    DirectionStep(ws, 0);

    EXPECT_EQ(ColumnLineText(ws, 0), QStringLiteral("柱 ○-318.5×10.3"));
    QStringList texts;
    for (const BlockLine& line : ComposeInputBlock(ws))
        texts << line.text;
    EXPECT_EQ(texts, (QStringList{
                         "ベースプレート(mm)",
                         "2R = 600 (mm)  板厚 = 36 (mm)  a = 50 (mm)  dtl = 90.75 (mm)",
                         "dt = 101 (mm)(柱断面図心から引張側アンカーボルト群重心までの距離)",
                         "F = 235 (N/mm²)   Lft = 156 (N/mm²)   Sft = 235 (N/mm²)",
                         "アンカーボルト(mm)",
                         "8-M20　Lb = 400 (mm)",
                         "E = 205 (kN/mm²)   F = 235 (N/mm²)   Lft = 157 (N/mm²)   Sft = 235 (N/mm²)",
                         "コンクリート",
                         "Fc = 21 (N/mm²)   Lfc = 7 (N/mm²)   Sfc = 14 (N/mm²)   n = 14(ﾔﾝｸﾞ係数比)",
                     }));
}

// dtl = (2R − D) / 2 − a in single precision carries noise in its seventh digit; it is printed as the
// lengths make it.
TEST(CaseHead, RoundColumnPrintsDtlWithoutFloatNoise)
{
    const struct {
        double D;
        int twoR, a;
        const char* dtl;
    } rows[] = {
        {216.3, 500, 50, "dtl = 91.85 (mm)"},  // 91.85001 as a Single
        {165.2, 500, 70, "dtl = 97.4 (mm)"},   // 97.39999
        {318.5, 600, 50, "dtl = 90.75 (mm)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dtl);
        MapCaseRecord record;
        record.Set("ptn", 10).Set("Dx", row.D).Set("Dy", 10.3).Set("Bx", row.twoR).Set("By", row.a).Set("ntx", 8);
        ProgramState state = StateWithBoltTable();
        CaseWorkingSet ws;
        CaseStep(ws, record, state);
        DirectionStep(ws, 0);
        EXPECT_TRUE(ComposeInputBlock(ws).at(1).text.endsWith(QString::fromUtf8(row.dtl)))
            << ComposeInputBlock(ws).at(1).text.toStdString();
    }
}

}  // namespace
}  // namespace quorvel::test
