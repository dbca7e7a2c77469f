// Editing the maintenance grid by keyboard and mouse: the twin editor boxes, committing, navigation with
// the helper's settings, presses outside the editable area, scrolling and the row swap.
#include "maintenance_fixture.h"

#include "platform/forms/up_down.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace dravelin;
using maintenancetest::MaintenanceFixture;

namespace {

// 継手M: no shipped rows, editable columns 1 .. 21.
constexpr std::int16_t kOpenKind = kind::Joints;

}  // namespace

TEST(MaintenanceEditing, EnterCommitsTheCellAndOpensTheOtherBoxOnTheNext)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kOpenKind);
    ASSERT_EQ(form.TextTwin, 0);
    f.Type(QStringLiteral("12"));
    EXPECT_EQ(f.Cell(1, 1), QString());  // nothing reaches the grid before the commit
    f.Press(Qt::Key_Return);
    EXPECT_EQ(f.Cell(1, 1), QStringLiteral("12"));
    EXPECT_EQ(form.TextTwin, 1);
    EXPECT_FALSE(form.Text_dummy0->isVisible());
    EXPECT_TRUE(form.Text_dummy1->isVisible());
    EXPECT_EQ(form.CurCol, 2);
    EXPECT_EQ(form.CurRow, 1);
    // The box lies over its cell.
    EXPECT_EQ(form.Text_dummy1->geometry().topLeft(),
              f.Grid().mapTo(f.Grid().parentWidget(), f.Grid().visualRect(f.Grid().model()->index(0, 1)).topLeft() +
                                                          f.Grid().viewport()->pos()));
    // Typed text is committed as typed, blanks and all; the box shows it trimmed when it opens again.
    f.Type(QStringLiteral(" pin "));
    f.Press(Qt::Key_Down);
    EXPECT_EQ(f.Cell(1, 2), QStringLiteral(" pin "));
    f.Press(Qt::Key_Up);
    EXPECT_EQ(f.Editor().text(), QStringLiteral("pin"));
    EXPECT_EQ(f.Editor().selectedText(), QStringLiteral("pin"));
}

TEST(MaintenanceEditing, TheBoxTakesItsColumnsAlignment)
{
    MaintenanceFixture f;
    f.Open(kOpenKind);
    EXPECT_TRUE(f.Editor().alignment() & Qt::AlignHCenter);  // No: centred
    f.Press(Qt::Key_Right);
    EXPECT_TRUE(f.Editor().alignment() & Qt::AlignLeft);  // 摘要: left
}

TEST(MaintenanceEditing, KeysFollowTheHelpersSettingsAndRecountTheFilledRows)
{
    MaintenanceFixture f;
    f.Keys->Settings = {1, 1, 1, 1, 0};
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);  // 5 shipped rows, columns 1 .. 2
    ASSERT_EQ(form.TopLimit, 6);
    f.Enter({QStringLiteral("6"), QStringLiteral("庇")});  // Enter at the last column: next row
    EXPECT_EQ(form.CurRow, 7);
    EXPECT_EQ(form.CurCol, 1);
    EXPECT_EQ(form.ValidRows, 6);
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("6 / 35"));
    f.Press(Qt::Key_Up);
    f.Press(Qt::Key_Up);  // at the first editable row Up wraps to the bottom row, keeping the column
    EXPECT_EQ(form.CurRow, f.Grid().Rows() - 1);
    f.Press(Qt::Key_Down);  // and Down wraps back
    EXPECT_EQ(form.CurRow, 6);
    f.Press(Qt::Key_Left);  // Left at the first column of the first editable row wraps to the bottom's end
    EXPECT_EQ(form.CurRow, f.Grid().Rows() - 1);
    EXPECT_EQ(form.CurCol, 2);
}

TEST(MaintenanceEditing, APressOutsideTheEditableAreaBeepsAndReopensTheCellBeingEdited)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    f.Type(QStringLiteral("9"));
    f.ClickCell(2, 2);  // a grey shipped row
    EXPECT_EQ(f.Boxes.Beeps, 1);
    EXPECT_EQ(f.Cell(6, 1), QStringLiteral("9"));  // the typed text was committed
    EXPECT_EQ(form.CurRow, 6);
    EXPECT_EQ(form.CurCol, 1);
    EXPECT_TRUE(f.Editor().isVisible());

    f.ClickCell(8, 2);  // an editable cell
    EXPECT_EQ(f.Boxes.Beeps, 1);
    EXPECT_EQ(form.CurRow, 8);
    EXPECT_EQ(form.CurCol, 2);
}

TEST(MaintenanceEditing, ScrollingHidesTheBoxOrLaysItOverItsCellAgain)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kOpenKind);
    f.Type(QStringLiteral("typed"));
    QScrollBar& bar = *f.Grid().verticalScrollBar();
    bar.setValue(bar.maximum());  // row 1 leaves the view
    EXPECT_FALSE(form.Text_dummy0->isVisible());
    EXPECT_FALSE(form.Text_dummy1->isVisible());
    bar.setValue(0);  // back in view: the box comes back, reloaded from the cell
    EXPECT_TRUE(f.Editor().isVisible());
    EXPECT_EQ(f.Editor().text(), QString());
    EXPECT_EQ(f.Cell(1, 1), QString());
}

TEST(MaintenanceEditing, TheSpinnerSwapsTheVisibleColumnsOfNeighbouringRows)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);  // rows 1..5 shipped
    f.Enter({QStringLiteral("6"), QStringLiteral("a"), QStringLiteral("7"), QStringLiteral("b")});
    f.Grid().SetTextMatrix(7, 3, QStringLiteral("1"));  // the hidden 区分CD stays with its row
    form.MSFlexGrid1を最初の入力状態にする(1, 7);

    form.UpDown1->Click(true);
    EXPECT_EQ(f.Row(6, 3), QStringLiteral("7|b|"));
    EXPECT_EQ(f.Row(7, 3), QStringLiteral("6|a|1"));
    EXPECT_EQ(form.CurRow, 6);
    EXPECT_EQ(form.Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Boxes.Beeps, 0);

    form.UpDown1->Click(true);  // row 6 is the first editable row
    EXPECT_EQ(f.Boxes.Beeps, 1);
    EXPECT_EQ(f.Row(6, 2), QStringLiteral("7|b"));

    form.MSFlexGrid1を最初の入力状態にする(1, 7);
    form.UpDown1->Click(false);  // row 8 is empty
    EXPECT_EQ(f.Boxes.Beeps, 2);

    // A new row whose first cell is still being typed counts as empty.
    form.MSFlexGrid1を最初の入力状態にする(1, 8);
    f.Type(QStringLiteral("8"));
    form.UpDown1->Click(true);
    EXPECT_EQ(f.Boxes.Beeps, 3);
    EXPECT_EQ(f.Row(7, 2), QStringLiteral("6|a"));
}

TEST(MaintenanceEditing, TheSpinnerMovesTheWayOfTheArrowPressedAfterRefusedPresses)
{
    for (const bool up : {true, false}) {
        MaintenanceFixture f;
        MasterMaintenanceForm& form = f.Open(kind::BuildingParts);  // rows 1..5 shipped
        f.Enter({QStringLiteral("6"), QStringLiteral("a"), QStringLiteral("7"), QStringLiteral("b"),
                 QStringLiteral("8"), QStringLiteral("c")});
        // Two presses of the other arrow on the empty row 9 are refused.
        form.MSFlexGrid1を最初の入力状態にする(1, 9);
        form.UpDown1->Click(!up);
        form.UpDown1->Click(!up);
        EXPECT_EQ(f.Boxes.Beeps, 2);
        EXPECT_EQ(form.Text1->text(), QStringLiteral("0"));

        form.MSFlexGrid1を最初の入力状態にする(1, 7);
        form.UpDown1->Click(up);
        EXPECT_EQ(f.Boxes.Beeps, 2);
        EXPECT_EQ(form.CurRow, up ? 6 : 8);
        EXPECT_EQ(f.Row(up ? 6 : 8, 2), QStringLiteral("7|b"));
        EXPECT_EQ(f.Row(7, 2), up ? QStringLiteral("6|a") : QStringLiteral("8|c"));
    }
}

TEST(MaintenanceEditing, ChangingASectionsDimensionDropsItsDesignation)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::SteelSections);
    const int row = form.TopLimit;
    const int designation = form.LastEditColumn + 1;
    f.Enter({QStringLiteral("90"), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("5"),
             QStringLiteral("7"), QStringLiteral("8")});
    f.Grid().SetTextMatrix(row, designation, QStringLiteral("H-100×50×5×7 r=8"));
    form.MSFlexGrid1を最初の入力状態にする(2, row);
    f.Press(Qt::Key_Return);  // unchanged: the designation stays
    EXPECT_EQ(f.Cell(row, designation), QStringLiteral("H-100×50×5×7 r=8"));
    f.Type(QStringLiteral("60"));
    f.Press(Qt::Key_Return);
    EXPECT_EQ(f.Cell(row, designation), QString());
}

TEST(MaintenanceEditing, WhatIsTypedGoesToTheHighlightedCellWhereverTheKeysTookIt)
{
    // Keys and typing go to whatever has the focus, as a user's do: the grid while no box is open (the first
    // free row below the view, or the box's cell scrolled away), else the box.
    struct Case {
        const char* name;
        std::int16_t kind;
        int classNo;
        bool scrollAway;
        QList<Qt::Key> keys;
        int row;  // where the typing lands: rows below the first free row
        int col;
        bool inputMethod = false;  // typed through an input method rather than by keys
    };
    const Case cases[] = {
        {"first free row below the view", kind::SteelSections, 2, false, {}, 0, 1},
        {"input method on it", kind::SteelSections, 2, false, {}, 0, 1, true},
        {"down from it", kind::SteelSections, 2, false, {Qt::Key_Down}, 1, 1},
        {"down, down, up", kind::SteelSections, 2, false, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 1, 1},
        {"up at the first free row", kind::SteelSections, 2, false, {Qt::Key_Up}, 0, 1},
        {"enter on it", kind::SteelSections, 2, false, {Qt::Key_Return}, 0, 2},
        {"first free row in view", kind::BuildingParts, 0, false, {Qt::Key_Down}, 1, 1},
        {"its cell scrolled away", kind::BuildingParts, 0, true, {Qt::Key_Down}, 1, 1},
    };
    for (const Case& c : cases) {
        MaintenanceFixture f;
        MasterMaintenanceForm& form = c.classNo ? f.OpenClass(c.kind, c.classNo) : f.Open(c.kind);
        const int row = form.TopLimit + c.row;
        if (c.scrollAway) {
            QScrollBar& bar = *f.Grid().verticalScrollBar();
            bar.setValue(bar.maximum());
        }
        for (const Qt::Key key : c.keys)
            QTest::keyClick(form.focusWidget(), key);
        // The highlight and the box are on the cell.
        EXPECT_EQ(f.Grid().Row(), row) << c.name;
        EXPECT_EQ(f.Grid().Col(), c.col) << c.name;
        if (c.inputMethod) {
            QInputMethodEvent typed;
            typed.setCommitString(QStringLiteral("77"));
            QApplication::sendEvent(form.focusWidget(), &typed);
        } else {
            for (const QChar ch : QStringLiteral("77"))
                QTest::sendKeyEvent(QTest::Click, form.focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        EXPECT_TRUE(f.Editor().isVisible()) << c.name;
        EXPECT_EQ(form.focusWidget(), &f.Editor()) << c.name;
        const QRect cell = f.Grid().visualRect(f.Grid().model()->index(row - 1, c.col - 1));
        EXPECT_EQ(f.Editor().geometry().topLeft(),
                  f.Grid().mapTo(f.Grid().parentWidget(), cell.topLeft() + f.Grid().viewport()->pos()))
            << c.name;
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(f.Cell(row, c.col), QStringLiteral("77")) << c.name;
        for (int r = form.TopLimit; r <= form.TopLimit + 2; ++r) {
            for (int col = 1; col <= 2; ++col) {
                if (r != row || col != c.col) {
                    EXPECT_EQ(f.Cell(r, col), QString()) << c.name << ": row " << r << " column " << col;
                }
            }
        }
    }
}
