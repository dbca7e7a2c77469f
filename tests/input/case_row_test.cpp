// The grid row of a case: what a commit writes in each column and what a load puts back.
#include "prg/main/case_row.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Every box the row holds, each with a text of its own so that a column mixed up shows.
PanelTextMap EveryBox()
{
    PanelTextMap boxes;
    for (int col = case_column::First; col <= case_column::Last; ++col)
        if (!CaseColumnBox(col).isEmpty())
            boxes.SetText(CaseColumnBox(col), QStringLiteral(" %1").arg(col * 10));
    boxes.SetText(S("Text適用"), S("  柱脚A "));
    return boxes;
}

TEST(CaseRow, ColumnsFollowTheCaseFieldOrder)
{
    const struct {
        int col;
        const char* box;
    } cases[] = {{1, "Text適用"},   {3, "TextDx"},     {5, "TextTw"},    {7, "Textr"},     {10, "TextBx"},
                 {13, "Textdcx"},   {17, "Textφ"},     {18, "Textntx"},  {20, "TextABLb"}, {21, "TextABYe"},
                 {22, "TextNL"},    {28, "TextQdy"},   {30, "TextRibt"}, {33, "TextRibS"}, {34, "TextABF"},
                 {40, "TextBPLFs"}, {41, "TextBPSFs"}, {42, "TextcF"},   {44, "TextScFc"}};
    for (const auto& c : cases)
        EXPECT_EQ(CaseColumnBox(c.col), S(c.box)) << c.col;
    for (int col : {2, 8, 9, 29, 45, 0, 46})
        EXPECT_TRUE(CaseColumnBox(col).isEmpty()) << col;
}

TEST(CaseRow, CommitWritesBoxesAsTypedAndChoicesAsNumbers)
{
    const PanelTextMap boxes = EveryBox();
    const auto cells = CaseRowCells(boxes, {11, 4, S("BCP325"), true, 3}, S("kept"));
    EXPECT_EQ(cells[1], S("柱脚A")) << "the remark is trimmed";
    EXPECT_EQ(cells[2], S("11"));
    EXPECT_EQ(cells[3], S(" 30")) << "boxes go in unchanged, leading blank and all";
    EXPECT_EQ(cells[8], S("4"));
    EXPECT_EQ(cells[9], S("BCP325"));
    EXPECT_EQ(cells[21], S(" 210"));
    EXPECT_EQ(cells[29], S("1"));
    EXPECT_EQ(cells[31], S(" 310"));
    EXPECT_EQ(cells[45], S("3"));

    const auto noRibs = CaseRowCells(boxes, {2, 0, S("SN400"), false, 0}, S("kept"));
    for (int col = 29; col <= 33; ++col)
        EXPECT_EQ(noRibs[static_cast<std::size_t>(col)], S("0")) << col;
    EXPECT_EQ(noRibs[45], S("kept")) << "no policy chosen leaves the cell as it was";
}

TEST(CaseRow, LoadPutsEveryBoxBackAndBothModulusBoxes)
{
    const PanelTextMap typed = EveryBox();
    const auto cells = CaseRowCells(typed, {7, 2, S("BCR295"), true, 2}, QString());
    auto cell = [&cells](int col) { return cells[static_cast<std::size_t>(col)]; };

    PanelTextMap loaded;
    loaded.SetText(S("TextABYe0"), S("previous case"));
    PutRowIntoBoxes(cell, loaded);
    for (int col = 2; col <= case_column::Last; ++col) {
        if (!CaseColumnBox(col).isEmpty()) {
            EXPECT_EQ(loaded.Text(CaseColumnBox(col)), typed.Text(CaseColumnBox(col))) << col;
        }
    }
    EXPECT_EQ(loaded.Text(S("Text適用")), S("柱脚A"));
    EXPECT_EQ(loaded.Text(S("Text適用2")), S("柱脚A"));
    EXPECT_EQ(loaded.Text(S("TextABYe0")), S(" 210"));

    const RowChoices choices = ChoicesOfRow(cell);
    EXPECT_EQ(choices.Pattern, 7);
    EXPECT_EQ(choices.GradeIndex, 2);
    EXPECT_TRUE(choices.RibsChosen);
    EXPECT_EQ(choices.Policy, 2);
}

TEST(CaseRow, ForgivingReadOfChoiceCellsNoCommitWrites)
{
    const struct {
        const char* pattern;
        const char* grade;
        const char* rib;
        const char* policy;
        std::optional<int> wantPattern;
        int wantGrade;
        bool wantRibs;
        std::optional<int> wantPolicy;
    } cases[] = {
        {"0", "", "0", "4", std::nullopt, 0, false, std::nullopt},
        {"12", "abc", "2", "abc", std::nullopt, 0, true, std::nullopt},
        {"10", "6", "1", "1", 10, 6, true, 1},
        // An empty policy or 0 is the first policy, as the report reads it.
        {"1", "1", "1", "0", 1, 1, true, 1},
        {"1", "1", "1", "", 1, 1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.policy);
        auto cell = [&c](int col) {
            return S(col == case_column::ptn      ? c.pattern
                     : col == case_column::材種No ? c.grade
                     : col == case_column::Rib    ? c.rib
                     : col == case_column::方針   ? c.policy
                                                  : "");
        };
        const RowChoices choices = ChoicesOfRow(cell);
        EXPECT_EQ(choices.Pattern, c.wantPattern);
        EXPECT_EQ(choices.GradeIndex, c.wantGrade);
        EXPECT_EQ(choices.RibsChosen, c.wantRibs);
        EXPECT_EQ(choices.Policy, c.wantPolicy);
    }
}

}  // namespace
}  // namespace quorvel
