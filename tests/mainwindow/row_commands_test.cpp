// The edit menu's row commands and the row-move spinner beside the case grid.
#include "main_window_fixture.h"

#include "platform/forms/up_down.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"

namespace {

using namespace testsupport;
using platform::forms::vbNo;
using platform::forms::vbOK;
using platform::forms::vbYes;
namespace forms = platform::forms;

class RowCommandsTest : public MainWindowTest {
protected:
    // A started window with the given cases committed; the project counts as saved.
    void StartWith(const QStringList& remarks)
    {
        Start();
        CommitCases(remarks);
        state.DataChanged = 0;
    }

    // The 45 data cells of a row, joined.
    QString RowText(int row) const
    {
        QStringList cells;
        for (int col = quorvel::case_column::First; col <= quorvel::case_column::Last; ++col)
            cells << window->MSFlexGrid1->TextMatrix(row, col);
        return cells.join(QLatin1Char('|'));
    }
    QStringList Rows(int first, int last) const
    {
        QStringList rows;
        for (int row = first; row <= last; ++row)
            rows << RowText(row);
        return rows;
    }
    static QString Empty() { return QStringList(quorvel::case_column::Last, QString()).join(QLatin1Char('|')); }

    void Select(int row) { window->MSFlexGrid1->SetRow(row); }
    void Move(int row, bool up)
    {
        Select(row);
        window->UpDown1->Click(up);
    }

    const QStringList five{"A", "B", "C", "D", "E"};
};

TEST_F(RowCommandsTest, RemovingOneCaseMovesTheFollowingCasesUp)
{
    StartWith(five);
    const QStringList before = Rows(1, 5);
    Select(2);
    boxes.Plan(vbYes);
    window->menu1行クリア->trigger();

    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("確認"));
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("No2.のデータを削除します\r\nいいですか？"));
    EXPECT_EQ(boxes.Shown[0].Buttons, forms::vbYesNo | forms::vbQuestion);
    EXPECT_EQ(Rows(1, 5), QStringList({before[0], before[2], before[3], before[4], Empty()}));
    EXPECT_EQ(state.CaseCount, 4);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(window->Panel->TextNo->text(), QStringLiteral("5")) << "the panel is ready for the next new case";
    EXPECT_EQ(window->Panel->Labelデータ数->text(), QStringLiteral("4 / 50"));
}

TEST_F(RowCommandsTest, RemovalsRefuseRowsWithoutACaseAndChangeNothingOnNo)
{
    const QString noRow = QStringLiteral("削除指定行が不適当です");
    const QString noFirstRow =
        QStringLiteral("指定された削除開始行が不適当です\r\n\r\n削除開始行は有効な行を指定してください");
    struct Case {
        const char* name;
        QAction* quorvel::MainWindow::*item;
        int row;
        int answer;       // 0: no question expected
        QString refusal;  // empty: no refusal expected
        QString question;
    };
    // clang-format off
    const QList<Case> cases{
        {"one, past the cases", &quorvel::MainWindow::menu1行クリア, 6, 0, noRow, {}},
        {"one, answered No", &quorvel::MainWindow::menu1行クリア, 2, vbNo, {}, "No2.のデータを削除します\r\nいいですか？"},
        {"from, past the cases", &quorvel::MainWindow::menu以下クリア, 6, 0, noFirstRow, {}},
        {"from, answered No", &quorvel::MainWindow::menu以下クリア, 3, vbNo, {}, "3行以降のデータを全て削除します。いいですか？"},
        {"all, answered No", &quorvel::MainWindow::menu全クリア, 1, vbNo, {}, "現在の入力データを全て削除します。いいですか？"},
    };
    // clang-format on
    StartWith(five);
    const QStringList before = Rows(1, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Shown.clear();
        boxes.Plan(c.answer ? c.answer : vbOK);
        Select(c.row);
        (window.get()->*c.item)->trigger();
        ASSERT_EQ(boxes.Shown.size(), 1);
        const ShownBox& box = boxes.Shown[0];
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(box.Title, QStringLiteral("警告"));
            EXPECT_EQ(box.Text, c.refusal);
            EXPECT_EQ(box.Buttons, forms::vbOKOnly | forms::vbExclamation);
        } else {
            EXPECT_EQ(box.Title, QStringLiteral("確認"));
            EXPECT_EQ(box.Text, c.question);
        }
        EXPECT_EQ(Rows(1, 6), before);
        EXPECT_EQ(state.CaseCount, 5);
        EXPECT_EQ(state.DataChanged, 0);
    }
}

TEST_F(RowCommandsTest, RemovingFromACaseEmptiesItAndAllAfterIt)
{
    StartWith(five);
    const QStringList before = Rows(1, 2);
    Select(3);
    boxes.Plan(vbYes);
    window->menu以下クリア->trigger();
    EXPECT_EQ(boxes.Shown.last().Text, QStringLiteral("3行以降のデータを全て削除します。いいですか？"));
    EXPECT_EQ(Rows(1, 5), QStringList({before[0], before[1], Empty(), Empty(), Empty()}));
    EXPECT_EQ(state.CaseCount, 2);
    EXPECT_EQ(state.DataChanged, -1);

    // Removing the last case alone empties that row only.
    Select(2);
    boxes.Plan(vbYes);
    window->menu1行クリア->trigger();
    EXPECT_EQ(Rows(1, 2), QStringList({before[0], Empty()}));
    EXPECT_EQ(state.CaseCount, 1);
}

TEST_F(RowCommandsTest, RemovingFromARowWhoseRemarkIsEmptyIsRefused)
{
    StartWith(five);
    window->MSFlexGrid1->SetTextMatrix(3, 1, QString());
    Select(3);
    boxes.Plan(vbOK);
    window->menu以下クリア->trigger();
    EXPECT_EQ(boxes.Shown.last().Title, QStringLiteral("警告"));
    EXPECT_EQ(state.CaseCount, 5);
}

TEST_F(RowCommandsTest, RemovingAllCasesEmptiesEveryCaseRow)
{
    StartWith(five);
    boxes.Plan(vbYes);
    window->menu全クリア->trigger();
    EXPECT_EQ(boxes.Shown.last().Text, QStringLiteral("現在の入力データを全て削除します。いいですか？"));
    EXPECT_EQ(Rows(1, 5), QStringList(5, Empty()));
    EXPECT_EQ(state.CaseCount, 0);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(window->Panel->TextNo->text(), QStringLiteral("1"));

    // With no cases left, both bulk removals do nothing and ask nothing.
    state.DataChanged = 0;
    window->menu以下クリア->trigger();
    window->menu全クリア->trigger();
    EXPECT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(state.DataChanged, 0);
}

TEST_F(RowCommandsTest, ARemovedCaseStaysRemovedAfterSavingAndTheOthersAreRenumbered)
{
    Start();
    CreateProject();
    CommitCases({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Select(1);
    boxes.Plan(vbYes).Plan(vbOK);  // the question, then "上書き保存をしました"
    window->menu1行クリア->trigger();
    window->menu上書き保存->trigger();
    EXPECT_EQ(StoredCases(ProjectFile()), QStringList({"1:1:B", "2:2:C"}));
}

TEST_F(RowCommandsTest, RowCountCommandsRebuildTheRowsAndKeepEveryCase)
{
    struct Case {
        const char* name;
        QAction* quorvel::MainWindow::*item;
        int rows;
    };
    const QList<Case> cases{
        {"+10", &quorvel::MainWindow::menu10行追加, 60},
        {"+20", &quorvel::MainWindow::menu20行追加, 80},
        {"cases + 5", &quorvel::MainWindow::menu削除有効行P5行, 17},
        {"cases + 10", &quorvel::MainWindow::menu削除有効行P10行, 22},
        {"cases + 5 again", &quorvel::MainWindow::menu削除有効行P5行, 17},
    };
    StartWith({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"});
    const QStringList cases12 = Rows(1, 12);
    const auto& grid = *window->MSFlexGrid1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.DataChanged = 0;
        (window.get()->*c.item)->trigger();
        EXPECT_EQ(window->GridRows, c.rows);
        ASSERT_EQ(grid.Rows(), c.rows + 1);
        for (int row = 0; row <= c.rows; ++row) {
            ASSERT_EQ(grid.RowHeight(row), 300) << row;
            if (row > 0) {
                ASSERT_EQ(grid.TextMatrix(row, 0), QString::number(row));
            }
        }
        EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("適　用")) << "column titles stay";
        EXPECT_EQ(grid.ColWidth(0), 400);
        EXPECT_EQ(grid.ColAlignment(0), 7);
        EXPECT_EQ(Rows(1, 12), cases12);
        EXPECT_EQ(window->Panel->Labelデータ数->text(), QStringLiteral("12 / %1").arg(c.rows));
        EXPECT_EQ(state.DataChanged, -1);
    }
    EXPECT_TRUE(boxes.Shown.isEmpty()) << "row counts change without a question";
}

TEST_F(RowCommandsTest, SpinnerSwapsTheCaseWithItsNeighbourAndSelectsIt)
{
    StartWith(five);
    const QStringList before = Rows(1, 5);
    Move(3, false);
    EXPECT_EQ(Rows(1, 5), QStringList({before[0], before[1], before[3], before[2], before[4]}));
    EXPECT_EQ(window->MSFlexGrid1->Row(), 4);
    EXPECT_EQ(window->Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(forms::ForeColor(*window->Panel->Labelデータ数), forms::vbRed);

    Move(4, true);
    EXPECT_EQ(Rows(1, 5), before);
    EXPECT_EQ(window->MSFlexGrid1->Row(), 3);
    EXPECT_EQ(boxes.Beeps, 0);
}

TEST_F(RowCommandsTest, ThePanelKeepsTheNumberOfTheCaseItShowsWhenRowsSwap)
{
    // The case shown in the panel, by its number before the move of row 3 down, and after it.
    const QList<std::pair<QString, QString>> cases{{"3", "4"}, {"4", "3"}, {"2", "2"}, {"6", "6"}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before.toStdString());
        StartWith(five);
        window->Panel->TextNo->setText(before);
        window->Panel->TextNo2->setText(before);
        Move(3, false);
        EXPECT_EQ(window->Panel->TextNo->text(), after);
        EXPECT_EQ(window->Panel->TextNo2->text(), after);
    }
}

TEST_F(RowCommandsTest, ImpossibleMovesOnlyBeep)
{
    struct Case {
        const char* name;
        int row;
        bool up;
    };
    const QList<Case> cases{
        {"first case up", 1, true},
        {"last case down", 5, false},
        {"row without a case", 6, true},
        {"row without a case, down", 6, false},
    };
    StartWith(five);
    const QStringList before = Rows(1, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int beeps = boxes.Beeps;
        Move(c.row, c.up);
        EXPECT_EQ(boxes.Beeps, beeps + 1);
        EXPECT_EQ(Rows(1, 6), before);
        EXPECT_EQ(window->MSFlexGrid1->Row(), c.row);
        EXPECT_EQ(window->Text1->text(), QStringLiteral("0"));
        EXPECT_EQ(state.DataChanged, 0) << "nothing moved, so the project is not modified";
    }
}

TEST_F(RowCommandsTest, TheLastCaseInTheLastGridRowCannotMoveDown)
{
    QStringList remarks;
    for (int i = 1; i <= 50; ++i)
        remarks << QString::number(i);
    StartWith(remarks);
    ASSERT_EQ(window->MSFlexGrid1->Rows(), 51);
    Move(50, false);
    EXPECT_EQ(boxes.Beeps, 1);
    EXPECT_EQ(window->MSFlexGrid1->TextMatrix(50, 1), QStringLiteral("50"));

    // A case moved down out of view is scrolled back into it.
    window->MSFlexGrid1->SetTopRow(1);
    Move(20, false);
    EXPECT_EQ(window->MSFlexGrid1->TextMatrix(21, 1), QStringLiteral("20"));
    EXPECT_TRUE(window->MSFlexGrid1->RowIsVisible(21));
}

}  // namespace
