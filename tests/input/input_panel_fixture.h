// The main window with its input panel, active so that the focus moves as a user's keys and clicks move it.
#pragma once

#include "mainwindow/main_window_fixture.h"
#include "platform/forms/cell_grid.h"
#include "prg/main/input_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace testsupport {

class InputPanelTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The section pictures and the chooser's icons, as an installation ships them.
        const QString shipped = QStringLiteral(QV_SOURCE_DIR "/install/");
        QDirIterator it(shipped + QStringLiteral("Quorvel/img"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = it.next().mid(shipped.size());
            tree.Write(relative, InstallationTree::Shipped(relative));
        }
    }

    // The window after its first activation, in front and holding the keyboard focus.
    quorvel::InputPanel& StartPanel()
    {
        Start();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window->Panel;
    }

    quorvel::InputPanel& P() { return *window->Panel; }
    platform::forms::CellGrid& Grid() { return *window->MSFlexGrid1; }

    static QString FocusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // Picks a pattern as a user does, with the keyboard on the chooser.
    void ChoosePattern(int ptn)
    {
        QComboBox& chooser = *P().ImageCombo1;
        chooser.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&chooser, Qt::Key_Home);
        for (int i = 1; i < ptn; ++i)
            QTest::keyClick(&chooser, Qt::Key_Down);
    }

    // Focus to a box with a click, replace its text by typing, and leave it with Enter.
    void TypeInto(QLineEdit& box, const QString& text)
    {
        QTest::mouseClick(&box, Qt::LeftButton);
        QCoreApplication::processEvents();
        box.selectAll();
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // Types into the box that has the focus and moves on with Enter.
    void TypeAndEnter(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        if (!text.isNull())
            QTest::keyClicks(focus, text);
        QTest::keyClick(focus, Qt::Key_Return);
    }

    void Click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

    void ShowPage(int page)
    {
        QTabBar& bar = *P().SSTab1->tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(page).center());
    }

    // A click on grid row r (column 1).
    void ClickRow(int row)
    {
        auto& grid = Grid();
        const QModelIndex index = grid.model()->index(row - 1, 0);
        grid.scrollTo(index);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    }

    QString Cell(int row, int col) { return Grid().TextMatrix(row, col); }
};

}  // namespace testsupport
