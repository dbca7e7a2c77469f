// The main window with its input panel, active so that the focus moves as a user's keys and clicks move it.
#pragma once

#include "mainwindow/main_window_fixture.h"
#include "platform/forms/cell_grid.h"
#include "prg/main/input_panel.h"
#include "text/qstring_printer.h"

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

// A text of the panel, written as UTF-8 in the tests.
inline QString S(const char* text) { return QString::fromUtf8(text); }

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

    // Key presses that type the text (characters beyond ASCII as the keyboard layer delivers them, by text).
    static void Keys(QWidget* widget, const QString& text)
    {
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(widget, ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // Focus to a box with a click, replace its text by typing, and leave it with Enter.
    void TypeInto(QLineEdit& box, const QString& text)
    {
        QTest::mouseClick(&box, Qt::LeftButton);
        QCoreApplication::processEvents();
        box.selectAll();
        Keys(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // Types into the box that has the focus and moves on with Enter.
    void TypeAndEnter(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        if (!text.isNull())
            Keys(focus, text);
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

    // The page-0 boxes of a complete case of the pattern on the panel (chosen first).
    void FillPage0(int ptn, const QString& remark, const QString& no = QString(), bool choose = true)
    {
        if (choose)
            ChoosePattern(ptn);
        auto& p = P();
        p.TextNo->setText(no.isNull() ? QString::number(state.CaseCount + 1) : no);
        p.Text適用->setText(remark);
        const bool round = ptn == 10;
        p.TextDx->setText(round ? QStringLiteral("318.5") : QStringLiteral("400"));
        if (p.TextDy->isEnabled())
            p.TextDy->setText(round ? QStringLiteral("9") : QStringLiteral("200"));
        if (p.TextTw->isEnabled())
            p.TextTw->setText(QStringLiteral("8"));
        if (p.TextTf->isEnabled())
            p.TextTf->setText(QStringLiteral("13"));
        if (p.Textr->isEnabled())
            p.Textr->setText(QStringLiteral("13"));
        p.TextBx->setText(QStringLiteral("600"));
        // Set diagonally, the 400 column reaches 566 across the plate.
        p.TextBy->setText(round ? QStringLiteral("60") : ptn == 11 ? QStringLiteral("600") : QStringLiteral("550"));
        p.Textt->setText(QStringLiteral("28"));
        if (p.Textdtx->isEnabled())
            p.Textdtx->setText(QStringLiteral("225"));
        if (p.Textdty->isEnabled())
            p.Textdty->setText(QStringLiteral("175"));
        p.Textφ->setText(QStringLiteral("24"));
        p.TextABLb->setText(QStringLiteral("600"));
        if (round)
            p.Textntx->setText(QStringLiteral("8"));
    }

    // The boxes of a case committed through the page-0 button.
    void CommitPage0(int ptn, const QString& remark)
    {
        FillPage0(ptn, remark);
        Click(*P().Btn実行1);
    }

    QStringList Row(int row)
    {
        QStringList cells;
        for (int col = quorvel::case_column::First; col <= quorvel::case_column::Last; ++col)
            cells.append(Cell(row, col));
        return cells;
    }
};

}  // namespace testsupport
