// What the main window opens: the report window at the main window's size, running the report of the
// working copy, and the shear-check dialog that stays loaded between showings.
#include "report_window_fixture.h"

#include "prg/report/report_windows.h"

#include <QCheckBox>
#include <QPushButton>

namespace quorvel::testing {
namespace {

class ReportWindowsTest : public ReportWindowTest {
protected:
    ReportWindowsTest() { owner.resize(800, 700); }

    QWidget owner;
    ReportWindows windows{state, Services()};
};

TEST_F(ReportWindowsTest, TheDesignResultOutputShowsPage1WithTheSlidersAndTheNgList)
{
    CaseTableGrid grid;
    LoadThreeCaseProject(grid);
    boxes.Plan(platform::forms::vbOK);  // the zero-load question of the third case
    bool shown = false;
    modalScript = [&](QDialog& d) {
        auto* reportWindow = dynamic_cast<Form表示*>(&d);
        ASSERT_NE(reportWindow, nullptr);
        QCoreApplication::processEvents();  // the first activation runs once the window is on screen
        shown = true;
        EXPECT_FLOAT_EQ(reportWindow->Controls().Window.Width, 12000.0f);
        EXPECT_FLOAT_EQ(reportWindow->Controls().Window.Height, 10500.0f);
        EXPECT_EQ(reportWindow->windowTitle(), QStringLiteral("詳細出力（崩壊メカニズム時の出力をしない）"));
        const int pages = windows.Writer.PageCount;
        EXPECT_GE(pages, 3);
        EXPECT_EQ(reportWindow->Label1->text(), QStringLiteral("Page：1/%1").arg(pages));
        EXPECT_EQ(reportWindow->Label2->text(), QStringLiteral("Data：1/3"));
        EXPECT_TRUE(reportWindow->Controls().CmbNG.Visible);
        // Case 2 is pulled: its first page is in the NG list.
        EXPECT_TRUE(reportWindow->NgList().Items().contains(QString::number(windows.Writer.CasePageIndex[2])));
        EXPECT_NEAR(windows.Options.ReportZoom, 1.0f, 1e-6f);
    };
    windows.ShowReport(&owner);
    EXPECT_TRUE(shown);
    // The window is gone; the writer no longer draws on its canvas.
    EXPECT_EQ(windows.Writer.objOutput, nullptr);
    EXPECT_EQ(state.CurrentForm, nullptr);
}

TEST_F(ReportWindowsTest, TheShearDialogIsLoadedOnceAndKeepsItsBoxes)
{
    QDialog* first = nullptr;
    modalScript = [&](QDialog& d) {
        auto& shear = dynamic_cast<formせん断検討&>(d);
        first = &d;
        shear.chk画面->click();
        shear.cmd中止->click();
    };
    windows.ShowShearCheckOptions(&owner);
    EXPECT_EQ(state.ShearOutputConfirmed, 0);

    modalScript = [&](QDialog& d) {
        auto& shear = dynamic_cast<formせん断検討&>(d);
        EXPECT_EQ(&d, first);
        EXPECT_FALSE(shear.chk画面->isChecked());
        shear.cmd実行->click();
    };
    windows.ShowShearCheckOptions(&owner);
    EXPECT_EQ(state.ShearOutputConfirmed, -1);
    EXPECT_EQ(ReadFile(Program(QStringLiteral("QchRep.dat"))), " 0" + QByteArray(12, ' ') + " 1 \r\n");
}

}  // namespace
}  // namespace quorvel::testing
