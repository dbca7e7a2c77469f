// A user's road through the panel, by keys and clicks alone: a case typed and committed, its loads added in
// modify mode, the project saved, closed and reopened with every cell of the case as it was.
#include "input_panel_fixture.h"

#include <QLabel>

namespace {

using namespace testsupport;
namespace forms = platform::forms;

TEST_F(InputPanelTest, TypeCommitLoadAddLoadsSaveAndReopen)
{
    auto& p = StartPanel();
    CreateProject();
    boxes.Shown.clear();

    // Page 0, pattern 1, typed field after field.
    ChoosePattern(1);
    ASSERT_EQ(FocusName(), S("TextNo"));
    for (const char* typed : {"1", "C1 柱脚", "400", "200", "9", "14", "13"})
        TypeAndEnter(S(typed));
    ASSERT_EQ(FocusName(), S("TextBx"));
    p.Cmb材種指定->setFocus();
    QTest::keyClick(p.Cmb材種指定, Qt::Key_Down);  // SN490; choosing moves on to the base plate
    ASSERT_EQ(FocusName(), S("TextBx"));
    for (const char* typed : {"550", "500", "28", "200", "24", "700"})
        TypeAndEnter(S(typed));
    ASSERT_EQ(FocusName(), S("TextABYe0"));
    TypeAndEnter(QString());
    ASSERT_EQ(FocusName(), S("TextNo"));
    Click(*p.Btn実行1);
    ASSERT_EQ(state.CaseCount, 1);
    EXPECT_EQ(p.TextNo->text(), S("2"));

    // The case back into the panel, and its loads, ribs, policy and strengths.
    ClickRow(1);
    ASSERT_EQ(p.Btn実行2->text(), S("修正"));
    ShowPage(1);
    ASSERT_EQ(FocusName(), S("TextNL"));
    for (const char* typed : {"350", "-50", "120", "60"})
        TypeAndEnter(S(typed));
    ASSERT_EQ(FocusName(), S("TextNL")) << "the x loads wrap round; the y loads are not in use";
    QTest::mouseClick(p.TextRibt, Qt::LeftButton);
    QCoreApplication::processEvents();  // the click's caret, then the selection of the whole text
    for (const char* typed : {"12", "100", "250", "6"})
        TypeAndEnter(S(typed));
    Click(*p.OptSisin[1]);
    ShowPage(2);
    ASSERT_EQ(FocusName(), S("TextABF"));
    for (const char* typed : std::initializer_list<const char*>{"235", nullptr, "325", "24"})
        TypeAndEnter(typed ? S(typed) : QString());
    ShowPage(1);
    Click(*p.Btn実行2);
    ASSERT_TRUE(boxes.Shown.isEmpty());

    const QStringList committed{"C1 柱脚", "1",   "400", "200", "9",   "14", "13",  "1",   "SN490", "550", "500", "28",
                                "200",     "100", "200", "0",   "24",  "2",  "2",   "700", "210",   "350", "-50", "0",
                                "120",     "0",   "60",  "0",   "1",   "12", "100", "250", "6",     "235", "117", "176",
                                "325",     "250", "375", "125", "187", "24", "8",   "16",  "2"};
    ASSERT_EQ(Row(1), committed);
    EXPECT_EQ(state.CaseCount, 1);
    EXPECT_EQ(state.DataChanged, -1);

    // Ctrl+S, then Ctrl+Q: saved, so the program ends without a question.
    boxes.Plan(forms::vbOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Text, S("上書き保存をしました　　　"));
    EXPECT_EQ(state.DataChanged, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(window->IsUnloaded());

    StartPanel();
    ASSERT_FALSE(state.DataName.isEmpty()) << "the project was not reopened";
    EXPECT_EQ(state.CaseCount, 1);
    EXPECT_EQ(Row(1), committed);
    EXPECT_EQ(Cell(2, 1), QString());
}

}  // namespace
