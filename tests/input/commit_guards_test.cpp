// Case numbers stay within the grid's cases, bolt counts never reach 0, and the round column's thickness
// and bolt distance are never taken from its diameters.
#include "input_panel_fixture.h"

#include <QLabel>

namespace {

using namespace testsupport;
namespace forms = platform::forms;

TEST_F(InputPanelTest, ACaseNumberPastTheNextFreeRowIsRefused)
{
    auto& p = StartPanel();
    CommitCases({S("A"), S("B")});
    state.DataChanged = 0;
    FillPage0(1, S("C"), S("4"));
    boxes.Plan(forms::vbOK);
    Click(*p.Btn実行1);
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, S("警告"));
    EXPECT_EQ(boxes.Shown[0].Text, S("[データNo]の値が不正です\r\n\r\n[データNo]は1から3までの値を入力してください"));
    EXPECT_EQ(state.CaseCount, 2);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(Cell(4, 1), QString());
    EXPECT_EQ(Cell(3, 1), QString());
}

TEST_F(InputPanelTest, TheCaseAfterAFullGridGrowsTheGrid)
{
    auto& p = StartPanel();
    QStringList fifty;
    for (int i = 1; i <= 50; ++i)
        fifty.append(QStringLiteral("case %1").arg(i));
    CommitCases(fifty);
    CommitPage0(1, S("51番目"));
    EXPECT_TRUE(boxes.Shown.isEmpty());
    EXPECT_EQ(state.CaseCount, 51);
    EXPECT_EQ(window->GridRows, 60);
    EXPECT_EQ(Grid().Rows(), 61);
    EXPECT_EQ(Cell(51, 1), S("51番目"));
    EXPECT_EQ(Cell(50, 1), S("case 50"));
    EXPECT_EQ(p.Labelデータ数->text(), S("51 / 60"));
    EXPECT_EQ(p.TextNo->text(), S("52"));
}

TEST_F(InputPanelTest, AddModeKeepsThePatternsBoltCounts)
{
    auto& p = StartPanel();
    CommitPage0(5, S("A"));
    ClickRow(1);
    ClickRow(2);  // add mode: the boxes are cleared for a new case
    EXPECT_EQ(p.Textntx->text(), S("1"));
    EXPECT_EQ(p.Textnty->text(), S("1"));
    FillPage0(5, S("B"), QString(), false);
    Click(*p.Btn実行1);
    EXPECT_TRUE(boxes.Shown.isEmpty());
    EXPECT_EQ(Cell(2, 18), S("1"));
    EXPECT_EQ(Cell(2, 19), S("1"));
}

TEST_F(InputPanelTest, TooFewBoltsAreRefused)
{
    const struct {
        const char* count;
        QString text;
    } cases[] = {
        {"0", S("アンカーボルト本数[n]が入力されていません\r\n\r\nアンカーボルト本数[n]は必ず入力してください")},
        {"2", S("アンカーボルト本数[n]の値が不正です\r\n\r\nアンカーボルト本数[n]は3本以上を入力してください")},
    };
    auto& p = StartPanel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        boxes.Shown.clear();
        FillPage0(10, S("丸柱"));
        p.Textntx->setText(S(c.count));
        boxes.Plan(forms::vbOK);
        Click(*p.Btn実行1);
        ASSERT_EQ(boxes.Shown.size(), 1);
        EXPECT_EQ(boxes.Shown[0].Title, S("警告"));
        EXPECT_EQ(boxes.Shown[0].Text, c.text);
        EXPECT_EQ(FocusName(), S("Textntx")) << "the round column's count is typed";
        EXPECT_EQ(state.CaseCount, 0);
    }
}

TEST_F(InputPanelTest, RoundColumnThicknessAndBoltDistanceMustBeTyped)
{
    auto& p = StartPanel();
    const struct {
        QLineEdit* box;
        QString text;
    } cases[] = {
        {p.TextDy, S("厚[t]が入力されていません\r\n\r\n厚[t]は必ず入力してください")},
        {p.TextBy, S("柱面からアンカーボルトの中心までの距離[BPLa]が入力されていません\r\n\r\n"
                     "柱面からアンカーボルトの中心までの距離[BPLa]は必ず入力してください")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        boxes.Shown.clear();
        FillPage0(10, S("丸柱"));
        c.box->clear();
        boxes.Plan(forms::vbOK);
        Click(*p.Btn実行1);
        ASSERT_EQ(boxes.Shown.size(), 1);
        EXPECT_EQ(boxes.Shown[0].Text, c.text);
        EXPECT_EQ(c.box->text(), QString());
        EXPECT_EQ(state.CaseCount, 0);
    }
}

TEST_F(InputPanelTest, PageOneButtonNeverWritesTheTitleRow)
{
    auto& p = StartPanel();
    CommitPage0(1, S("A"));
    const QString title = Cell(0, 1);
    p.TextNo->setText(S("0.6"));  // rounds to case 1 for the mode, but names row 0
    p.ShowInputMode(p.TextNo->text());
    ASSERT_EQ(p.Btn実行2->text(), S("修正"));
    ShowPage(1);
    p.TextNL->setText(S("100"));
    p.TextMpx->setText(S("50"));
    p.TextQdx->setText(S("30"));
    boxes.Plan(forms::vbOK);
    Click(*p.Btn実行2);
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Text, S("[データNo]の値が不正です"));
    EXPECT_EQ(Cell(0, 1), title);
    EXPECT_EQ(Cell(1, 22), S("0"));
}

}  // namespace
