// The execute buttons: a valid case goes into its grid row, an invalid one is refused with its message.
#include "input_panel_fixture.h"

#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"

#include <QLabel>

#include <functional>

namespace {

using namespace testsupport;
namespace forms = platform::forms;

QString NotEntered(const char* caption)
{
    return S(caption) + S("が入力されていません\r\n\r\n") + S(caption) + S("は必ず入力してください");
}

TEST_F(InputPanelTest, Page0CommitWritesEveryColumnAndPreparesTheNextCase)
{
    auto& p = StartPanel();
    FillPage0(1, S(" C1 柱脚 "));
    p.Cmb材種指定->setCurrentIndex(1);
    Click(*p.Btn実行1);

    EXPECT_EQ(Row(1),
              QStringList({"C1 柱脚", "1",   "400", "200", "8",   "13",  "13", "1",   "SN490", "600",  "550", "28",
                           "200",     "100", "225", "0",   "24",  "2",   "2",  "600", " 210",  "0",    "0",   "0",
                           "0",       "0",   "0",   "0",   "1",   "0",   "0",  "0",   "0",     " 240", "120", "180",
                           " 240",    "184", "276", "92",  "138", " 21", "7",  "14",  "1"}));
    EXPECT_EQ(state.CaseCount, 1);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(p.TextNo->text(), S("2"));
    EXPECT_EQ(p.Btn実行1->text(), S("追加"));
    EXPECT_EQ(p.Labelデータ数->text(), S("1 / 50"));
    EXPECT_EQ(forms::ForeColor(*p.Labelデータ数), forms::vbRed);
    EXPECT_EQ(FocusName(), S("TextNo"));
    EXPECT_EQ(p.TextDx->text(), S("400")) << "the committed case is the start of the next";
    EXPECT_TRUE(boxes.Shown.isEmpty());
}

TEST_F(InputPanelTest, CommitOfAnExistingNumberReplacesItsRow)
{
    auto& p = StartPanel();
    CommitCases({S("A"), S("B"), S("C"), S("D"), S("E")});
    const QStringList fourth = Row(4);
    FillPage0(7, S("X"), S("3"));
    Click(*p.Btn実行3);
    EXPECT_EQ(state.CaseCount, 5);
    EXPECT_EQ(Cell(3, 1), S("X"));
    EXPECT_EQ(Cell(3, 2), S("7"));
    EXPECT_EQ(Row(4), fourth);
    EXPECT_EQ(p.TextNo->text(), S("6"));
}

struct Refusal {
    const char* what;
    int page;
    std::function<void(quorvel::InputPanel&)> spoil;
    QString text;
    const char* focus;  // where the focus is after the box
};

TEST_F(InputPanelTest, RefusedCasesChangeNothingAndSayWhy)
{
    const Refusal refusals[] = {
        {"no number", 0, [](quorvel::InputPanel& p) { p.TextNo->clear(); }, NotEntered("[データNo]"), "Btn実行1"},
        {"number -3", 0, [](quorvel::InputPanel& p) { p.TextNo->setText(S("-3")); }, S("[データNo]の値が不正です"),
         "Btn実行1"},
        {"no base plate", 0, [](quorvel::InputPanel& p) { p.TextBx->clear(); }, NotEntered("ベースプレートサイズ[Bx]"),
         "Btn実行1"},
        {"no E, page 0", 0,
         [](quorvel::InputPanel& p) {
             p.TextABYe0->clear();
             p.TextABYe->clear();
         },
         NotEntered("アンカーボルトのヤング係数[E]"), "TextABYe0"},
        {"no E, page 2", 2,
         [](quorvel::InputPanel& p) {
             p.TextABYe0->clear();
             p.TextABYe->clear();
         },
         NotEntered("アンカーボルトのヤング係数[E]"), "TextABYe"},
    };
    auto& p = StartPanel();
    CommitCases({S("A")});
    state.DataChanged = 0;
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        boxes.Shown.clear();
        FillPage0(1, S("B"));
        p.TextABYe0->setText(S(" 210"));
        p.TextABYe->setText(S(" 210"));
        r.spoil(p);
        ShowPage(r.page);
        boxes.Plan(forms::vbOK);
        Click(r.page == 2 ? *p.Btn実行3 : *p.Btn実行1);
        ASSERT_EQ(boxes.Shown.size(), 1);
        EXPECT_EQ(boxes.Shown[0].Title, S("警告"));
        EXPECT_EQ(boxes.Shown[0].Text, r.text);
        EXPECT_EQ(boxes.Shown[0].Buttons, forms::vbOKOnly | forms::vbExclamation);
        EXPECT_EQ(FocusName(), S(r.focus));
        EXPECT_EQ(state.CaseCount, 1);
        EXPECT_EQ(state.DataChanged, 0);
        EXPECT_EQ(Cell(2, 1), QString());
    }
}

TEST_F(InputPanelTest, PagesOneAndTwoCommitOnlyAnExistingCase)
{
    auto& p = StartPanel();
    ShowPage(1);
    boxes.Plan(forms::vbOK);
    Click(*p.Btn実行2);
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, S("注意"));
    EXPECT_EQ(boxes.Shown[0].Text,
              S("「ベースプレート・アンカーボルトの設計」での入力は、「追加」モードではできません\r\n\r\n"
                "「修正」モードで行ってください"));
    EXPECT_EQ(boxes.Shown[0].Buttons, forms::vbOKOnly | forms::vbInformation);
    EXPECT_EQ(state.CaseCount, 0);
    EXPECT_EQ(Cell(1, 22), QString());
}

TEST_F(InputPanelTest, PagesOneAndTwoCommitLoadsRibsAndStrengths)
{
    auto& p = StartPanel();
    CommitPage0(1, S("A"));
    ClickRow(1);
    ASSERT_EQ(p.Btn実行2->text(), S("修正"));
    ShowPage(1);
    Click(*p.OptRib[0]);
    EXPECT_EQ(FocusName(), S("TextNL"));
    p.TextNL->setText(S("100"));
    p.TextNEx->clear();
    p.TextMpx->clear();
    p.TextQdx->setText(S("30"));
    p.TextRibt->setText(S("9"));

    boxes.Plan(forms::vbOK);
    Click(*p.Btn実行2);
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Text, NotEntered("短期モーメント[Mp]"));
    EXPECT_EQ(FocusName(), S("TextMpx")) << "field 4 of the group in use";
    EXPECT_EQ(Cell(1, 22), S("0"));

    p.TextMpx->setText(S("50"));
    Click(*p.Btn実行2);
    EXPECT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(Row(1).mid(21, 12), QStringList({"100", "0", "0", "50", "0", "30", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Cell(1, 21), S("210")) << "E as a plain number";
    EXPECT_EQ(p.TextRibt->text(), QString()) << "rib boxes emptied when there are no ribs";
    EXPECT_EQ(p.TextNo->text(), S("1")) << "still the same case";
    EXPECT_EQ(state.CaseCount, 1);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(FocusName(), S("TextNL"));
}

}  // namespace
