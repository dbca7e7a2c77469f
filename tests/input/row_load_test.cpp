// A click on a grid row: a case row loads into the panel, a free row prepares the next case.
#include "input_panel_fixture.h"

#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"
#include "prg/main/case_row.h"

#include <QLabel>

namespace {

using namespace testsupport;
namespace forms = platform::forms;

class RowLoadTest : public InputPanelTest {
protected:
    // Three cases of three families: an H section with ribs, a diagonal box with its own E and policy 3,
    // and a round column.
    void CommitThreeCases()
    {
        auto& p = P();
        CommitPage0(1, S("H柱"));
        FillPage0(11, S("角柱"));
        p.Cmb材種指定->setCurrentIndex(4);
        p.TextABYe0->setText(S("205"));
        p.TextABYe->setText(S("205"));
        Click(*p.Btn実行1);
        ClickRow(2);
        ShowPage(1);
        Click(*p.OptSisin[2]);
        p.TextNL->setText(S("120"));
        p.TextMpx->setText(S("60"));
        p.TextQdx->setText(S("40"));
        p.TextNEy->setText(S("15"));
        Click(*p.Btn実行2);
        ShowPage(0);
        CommitPage0(10, S("丸柱"));
        ASSERT_EQ(state.CaseCount, 3);
        ASSERT_TRUE(boxes.Shown.isEmpty());
    }
};

TEST_F(RowLoadTest, ACaseRowFillsEveryBoxAndChoice)
{
    auto& p = StartPanel();
    CommitThreeCases();
    ClickRow(2);
    EXPECT_EQ(p.TextNo->text(), S("2"));
    EXPECT_EQ(p.TextNo2->text(), S("2"));
    for (int col = quorvel::case_column::First; col <= quorvel::case_column::Last; ++col) {
        const QString box = quorvel::CaseColumnBox(col);
        if (!box.isEmpty()) {
            EXPECT_EQ(p.findChild<QLineEdit*>(box)->text(), Cell(2, col)) << box.toStdString();
        }
    }
    EXPECT_EQ(p.ImageCombo1->currentIndex(), 10);
    EXPECT_EQ(state.ColumnType, 11);
    EXPECT_EQ(p.Label1->text(), S("Dx(=Dy)")) << "the row's pattern brings its layout";
    EXPECT_EQ(p.Cmb材種指定->currentIndex(), 4);
    EXPECT_TRUE(p.OptRib[0]->isChecked());
    EXPECT_TRUE(p.OptSisin[2]->isChecked());
    EXPECT_EQ(p.TextNEy->text(), S("15"));
    EXPECT_EQ(p.Btn実行1->text(), S("修正"));
    EXPECT_EQ(forms::ForeColor(*p.Labelモード), forms::vbRed);
    EXPECT_EQ(p.Text適用2->text(), S("角柱"));
    EXPECT_EQ(FocusName(), S("TextNo"));
}

// A row whose policy cell holds 0 or nothing (a project written elsewhere) shows the first policy, as the
// report reads it, not the policy of the case shown before; a commit stores it so.
TEST_F(RowLoadTest, ARowWithoutAPolicyShowsTheFirst)
{
    auto& p = StartPanel();
    CommitThreeCases();
    for (const char* policy : {"0", ""}) {
        SCOPED_TRACE(policy);
        ClickRow(2);
        ASSERT_TRUE(p.OptSisin[2]->isChecked());
        Grid().SetTextMatrix(2, quorvel::case_column::方針, S(policy));
        ClickRow(2);
        EXPECT_TRUE(p.OptSisin[0]->isChecked());
        ShowPage(1);
        Click(*p.Btn実行2);
        EXPECT_TRUE(boxes.Shown.isEmpty());
        EXPECT_EQ(Cell(2, quorvel::case_column::方針), S("1"));
        Click(*p.OptSisin[2]);
        Click(*p.Btn実行2);
        ShowPage(0);
    }
}

TEST_F(RowLoadTest, BothModulusBoxesShowTheLoadedCase)
{
    auto& p = StartPanel();
    CommitThreeCases();
    ClickRow(2);
    ASSERT_EQ(p.TextABYe0->text(), S("205"));
    ClickRow(1);
    EXPECT_EQ(p.TextABYe->text(), S(" 210"));
    EXPECT_EQ(p.TextABYe0->text(), S(" 210"));
    // Leaving the page-0 box must not carry the other case's modulus into this one.
    p.TextABYe0->setFocus();
    QTest::keyClick(p.TextABYe0, Qt::Key_Return);
    Click(*p.Btn実行1);
    EXPECT_EQ(Cell(1, 21), S(" 210"));
}

TEST_F(RowLoadTest, AFreeRowOnPage0PreparesTheNextCase)
{
    auto& p = StartPanel();
    CommitThreeCases();
    ChoosePattern(9);
    p.Textntx->setText(S("0"));
    ClickRow(7);
    EXPECT_EQ(p.Text適用->text(), QString());
    EXPECT_EQ(p.Text適用2->text(), QString());
    for (QLineEdit* box :
         {p.TextDx,  p.TextDy,  p.TextTw,  p.TextTf,   p.Textr,    p.TextBx,   p.TextBy,  p.Textt,   p.Textdcx,
          p.Textdcy, p.Textdtx, p.Textdty, p.Textφ,    p.TextABLb, p.TextNL,   p.TextNEx, p.TextNEy, p.TextMpx,
          p.TextMpy, p.TextQdx, p.TextQdy, p.TextRibt, p.TextRibb, p.TextRibh, p.TextRibS})
        EXPECT_EQ(box->text(), S("0")) << box->objectName().toStdString();
    EXPECT_EQ(p.Textntx->text(), S("3")) << "the pattern's bolt count, never 0";
    EXPECT_EQ(p.Textnty->text(), S("3"));
    EXPECT_EQ(p.TextNo->text(), S("4"));
    EXPECT_EQ(Grid().Row(), 4);
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(p.Btn実行1->text(), S("追加"));
    EXPECT_EQ(FocusName(), S("TextNo"));
    EXPECT_EQ(state.ColumnType, 9) << "the pattern stays";
}

TEST_F(RowLoadTest, AFreeRowOnPage1IsNoAddMode)
{
    auto& p = StartPanel();
    CommitThreeCases();
    ShowPage(1);
    boxes.Plan(forms::vbOK);
    ClickRow(9);
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, S("注意"));
    EXPECT_EQ(boxes.Shown[0].Text,
              S("「ベースプレート・アンカーボルトの設計」で、「追加」モードでの入力はできません\r\n\r\n"
                "入力は「修正」モードで行ってください"));
    EXPECT_EQ(boxes.Shown[0].Buttons, forms::vbOKOnly | forms::vbInformation);
    // The mode display that ends every row click shows the case the page's button writes.
    EXPECT_EQ(p.TextNo2->text(), p.TextNo->text());
    EXPECT_EQ(FocusName(), S("TextNo2"));
    EXPECT_EQ(Cell(3, 1), S("丸柱"));
}

TEST_F(RowLoadTest, AnEmptySteelGradeCellReadsAsTheFirstGrade)
{
    auto& p = StartPanel();
    CommitThreeCases();
    p.Cmb材種指定->setCurrentIndex(5);
    Grid().SetTextMatrix(3, 8, QString());
    ClickRow(3);
    EXPECT_EQ(Cell(3, 8), S("0"));
    EXPECT_EQ(p.Cmb材種指定->currentText(), S("SN400"));
}

}  // namespace
