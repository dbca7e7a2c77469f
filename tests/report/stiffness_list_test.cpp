// The rotational-stiffness list: blocks per pattern, page breaks with footers, nothing for no cases,
// and its rounding against the full report's.
#include <gtest/gtest.h>

#include <QMap>

#include "platform/surface/recording_surface.h"
#include "prg/calc/stiffness_chapter.h"
#include "prg/calc/stiffness_list.h"
#include "report/case_record_fixture.h"
#include "writer/writer_fixture.h"

namespace quorvel::test {
namespace {

using platform::surface::RecordingSurface;

// Grid rows given as cell texts by column; every row the same unless changed.
class ListGrid : public CaseGridView {
public:
    ListGrid(int rows, QMap<int, QString> cells) : rows_(rows), cells_(std::move(cells)) {}
    QString TextMatrix(int row, int column) const override
    {
        if (row < 1 || row > rows_)
            return QString();
        if (column == 1)
            return QStringLiteral(" C%1 ").arg(row);
        return cells_.value(column);
    }

private:
    int rows_;
    QMap<int, QString> cells_;
};

// An H column: E 205, two bolts φ 20 (Ab 314), dt = dc = 150, lb 400; the strengths and the policy that
// make it a case the report can check.
QMap<int, QString> PlainRow()
{
    return {{2, "1"},    {3, "400"},  {4, "200"}, {5, "12"},   {6, "19"},   {10, "600"}, {11, "400"}, {12, "36"},
            {13, "150"}, {14, "100"}, {15, "150"}, {16, "100"}, {17, "20"}, {18, "2"},   {19, "3"},   {20, "400"},
            {21, "205"}, {29, "0"},   {34, "235"}, {37, "235"}, {42, "21"}, {45, "1"}};
}

QStringList Texts(const ListBlock& block)
{
    QStringList out;
    for (const auto& line : block)
        for (const ListText& t : line)
            out << t.text;
    return out;
}

// The list drawn on a recording surface; the fixture gives it the installed folders and the writer.
class StiffnessListTest : public quorvel::testing::WriterTest {
protected:
    StiffnessListTest() { writer.CmbNG = &ng; }

    void Run(const CaseGridView& grid, int caseCount,
             RecordingSurface::Device device = RecordingSurface::Device::Canvas)
    {
        surface = std::make_unique<RecordingSurface>(device);
        state.Page.PrintMode = device == RecordingSurface::Device::Printer ? -1 : 0;
        state.CaseCount = static_cast<std::int16_t>(caseCount);
        state.GridControl = &grid;
        writer.objOutput = surface.get();
        ReportRotationalStiffnessList(writer, state, options);
    }
};

TEST(StiffnessListBlock, TextsByPattern)
{
    struct Row {
        const char* name;
        QMap<int, QString> changes;
        QStringList expected;
    };
    const Row rows[] = {
        // The full report's worked example: dt = dc = 150 (bolts at the column's half depth) gives 14,483.
        {"H column",
         {},
         {"1.", "適用", " C1 ", "柱サイズ(mm)", "Dx = 400", "Dy = 200", "ベースプレート(mm)", "Bx = 600", "By = 400",
          "t = 36", "dc = 150  dt = 150", "アンカーボルト", "nX = 2本", "nY = 3本", "φ = 20mm", "Lb = 400mm",
          "回転剛性(kN･m/rad)", "Kbs = 14,483"}},
        // Both grid directions with nX and no √2; the square column's diagonal 200√2 = 283.
        {"diagonal column",
         {{2, " 11 "}, {3, "200"}, {13, "150"}, {14, "120"}, {15, "100"}, {16, "80"}},
         {"1.", "適用", " C1 ", "柱サイズ(mm)", "Dx×Dy = 200×200", "(Dx'×Dy'=283×283 )", "ベースプレート(mm)",
          "Bx = 600", "By = 400", "t = 36", "dcx = 150  dtx = 100  /  dcy = 120  dty = 80", "アンカーボルト",
          "nX = 2本", "nY = 3本", "φ = 20mm", "Lb = 400mm", "回転剛性(kN･m/rad)", "Kbsx = 10,057    Kbsy = 6,437"}},
        // The round column takes the bolt circle's tension side as the report does, not the row's 8 bolts
        // and dtx 0: Rb = 250, the 5 bolts' centroid dt = 121, 205 × 5 × 314 × 298² / 800,000 = 35,726.
        {"round column",
         {{2, "10"}, {3, "300"}, {4, "12"}, {11, "100"}, {13, "177"}, {15, "0"}, {18, "8"}},
         {"1.", "適用", " C1 ", "柱サイズ(mm)", "Dx = 300", "Dy = 12", "ベースプレート(mm)", "Bx = 600", "By = 100",
          "t = 36", "dc = 177  dt = 121", "アンカーボルト", "n = 8本", "nt = 5本", "φ = 20mm", "Lb = 400mm",
          "回転剛性(kN･m/rad)", "Kbs = 35,726"}},
        // Without bolts there is no bolt circle: neither dt nor the tension side's count is invented.
        {"round column the report cannot check",
         {{2, "10"}, {3, "300"}, {4, "12"}, {11, "100"}, {13, "177"}, {15, "0"}, {18, "0"}},
         {"1.", "適用", " C1 ", "柱サイズ(mm)", "Dx = 300", "Dy = 12", "ベースプレート(mm)", "Bx = 600", "By = 100",
          "t = 36", "dc = 177  dt = 計算できません", "アンカーボルト", "n = 0本", "nt = 計算できません", "φ = 20mm",
          "Lb = 400mm", "回転剛性(kN･m/rad)", "計算できません"}},
        // Its bolts are on their circle, only their length is missing: dt and nt are the circle's.
        {"round column without bolt length",
         {{2, "10"}, {3, "300"}, {4, "12"}, {11, "100"}, {13, "177"}, {15, "0"}, {18, "8"}, {20, "0"}},
         {"1.", "適用", " C1 ", "柱サイズ(mm)", "Dx = 300", "Dy = 12", "ベースプレート(mm)", "Bx = 600", "By = 100",
          "t = 36", "dc = 177  dt = 121", "アンカーボルト", "n = 8本", "nt = 5本", "φ = 20mm", "Lb = 0mm",
          "回転剛性(kN･m/rad)", "計算できません"}},
        // A size that is no number leaves no circle to work dt out of, though the bolt count is sound.
        {"round column whose diameter is no number",
         {{2, "10"}, {3, "abc"}, {4, "12"}, {11, "100"}, {13, "177"}, {15, "0"}, {18, "8"}},
         {"1.", "適用", " C1 ", "柱サイズ(mm)", "Dx = abc", "Dy = 12", "ベースプレート(mm)", "Bx = 600", "By = 100",
          "t = 36", "dc = 177  dt = 計算できません", "アンカーボルト", "n = 8本", "nt = 計算できません", "φ = 20mm",
          "Lb = 400mm", "回転剛性(kN･m/rad)", "計算できません"}},
        {"bolt without length", {{20, "0"}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QMap<int, QString> cells = PlainRow();
        for (auto it = row.changes.begin(); it != row.changes.end(); ++it)
            cells[it.key()] = it.value();
        const QStringList texts = Texts(ComposeStiffnessListBlock(ListGrid(1, cells), 1));
        if (row.expected.isEmpty()) {
            // A case the report cannot check has no stiffness in the list either.
            EXPECT_EQ(texts.last(), QStringLiteral("計算できません"));
        } else {
            EXPECT_EQ(texts, row.expected);
        }
    }
}

TEST(StiffnessRounding, ReportRoundsHalfUpTheListDown)
{
    // lb = 399.99 gives 14,483.6.
    MapCaseRecord record;
    record.Set("lb", 399.99);
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, record, state);
    DirectionStep(ws, 0);
    const StiffnessBlockLines report = ComposeStiffnessBlock(ComputeRotationalStiffness(ws));
    EXPECT_EQ(report.Result, QStringLiteral("= 14,484 (kN･m/rad)"));
    EXPECT_EQ(report.NumbersHead, QStringLiteral("= 205×2×314×(150＋150)"));
    EXPECT_EQ(report.NumbersTail, QStringLiteral(" / ( 2 × 399.99 ) / 1000"));

    QMap<int, QString> cells = PlainRow();
    cells[20] = QStringLiteral("399.99");
    EXPECT_EQ(Texts(ComposeStiffnessListBlock(ListGrid(1, cells), 1)).last(), QStringLiteral("Kbs = 14,483"));
}

TEST_F(StiffnessListTest, NoCasesDrawNothing)
{
    const ListGrid grid(0, PlainRow());
    Run(grid, 0);
    EXPECT_TRUE(surface->Texts.empty());
    EXPECT_TRUE(surface->Lines.empty());
    EXPECT_EQ(surface->ClsCount, 0);
    EXPECT_TRUE(surface->SavedPictures.empty());
    EXPECT_EQ(writer.PageCount, 0);
}

TEST_F(StiffnessListTest, TwentyCasesBreakPagesWithAFooterOnEach)
{
    const ListGrid grid(20, PlainRow());
    ng.AddItem(QStringLiteral("left from an earlier run"));
    Run(grid, 20);

    // A block takes 7.5 line heights of 2.836 mm and needs 8 spaced lines (34.03 mm) below 275 mm: from
    // 22.54 mm page 1 holds cases 1 to 11, page 2 starts inside the frame at 10 mm with case 12.
    EXPECT_EQ(writer.PageCount, 2);
    EXPECT_EQ(Footers(), (QStringList{"- 1 -", "- 2 -"}));
    ASSERT_EQ(surface->SavedPictures.size(), 2u);
    EXPECT_EQ(surface->SavedPictures[1].Path, writer.PageImagePath(2));
    EXPECT_EQ(surface->LoadedPictures, QStringList{writer.PageImagePath(1)});

    const auto twelfth = surface->TextsContaining(QStringLiteral("12."));
    ASSERT_EQ(twelfth.size(), 1u);
    EXPECT_EQ(twelfth[0].Page, 2);
    EXPECT_FLOAT_EQ(twelfth[0].Y, state.Page.FrameTop);
    EXPECT_TRUE(surface->TextsOn(1).contains(QStringLiteral("11.")));
    for (const auto& t : surface->Texts) {
        if (!t.Text.startsWith(QStringLiteral("- "))) {
            EXPECT_LT(t.Y, state.Page.FrameBottom - 2.0f) << t.Text.toStdString();
        }
    }

    EXPECT_EQ(ng.Items, QStringList{"-NG-"});
}

TEST_F(StiffnessListTest, PrintingEndsWithTheLastJobAndShowsNoPicture)
{
    const ListGrid grid(20, PlainRow());
    Run(grid, 20, RecordingSurface::Device::Printer);
    // Paper's larger lines hold 8 cases on page 1 and 9 on page 2.
    EXPECT_EQ(surface->EndDocCount, 3);
    EXPECT_EQ(Footers(), (QStringList{"- 1 -", "- 2 -", "- 3 -"}));
    EXPECT_EQ(surface->TextsContaining(QStringLiteral("9.")).front().Page, 2);
    EXPECT_TRUE(surface->LoadedPictures.isEmpty());
    // The title stands at 15 mm on paper.
    EXPECT_EQ(surface->Texts.front().Text, QStringLiteral("柱脚部回転剛性の算定結果"));
    EXPECT_FLOAT_EQ(surface->Texts.front().Y, 15.0f);
}

}  // namespace
}  // namespace quorvel::test
