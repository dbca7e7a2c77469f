// Status-bar panels: texts, widths in twips, and which panel a click reports.
#include "platform/forms/status_bar_panels.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;

TEST(StatusBarPanels, ClickReportsThePanelClicked)
{
    QMainWindow window;
    auto* bar = new StatusBarPanels;
    window.setStatusBar(bar);
    EXPECT_EQ(bar->AddPanel(QStringLiteral("お知らせ"), 0, PanelAutoSize::Spring), 1);
    EXPECT_EQ(bar->AddPanel(QStringLiteral("rev. 080317"), 1500), 2);
    EXPECT_EQ(bar->AddPanel(QStringLiteral("終了"), 1010), 3);
    window.resize(800, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(bar->PanelCount(), 3);
    EXPECT_EQ(bar->PanelText(3), QStringLiteral("終了"));
    EXPECT_EQ(bar->PanelWidth(2), 1500);
    EXPECT_EQ(bar->PanelWidth(3), 1010);  // not a whole number of pixels, read back as set
    EXPECT_GT(bar->PanelWidget(1)->width(), bar->PanelWidget(2)->width());  // the spring takes the rest

    std::vector<std::pair<int, QString>> clicks;
    bar->OnPanelClick = [&](int index, const QString& text) { clicks.emplace_back(index, text); };
    QTest::mouseClick(bar->PanelWidget(3), Qt::LeftButton);
    QTest::mouseClick(bar->PanelWidget(3), Qt::RightButton);  // not a click
    bar->SetPanelText(2, QStringLiteral("rev. 2"));
    QTest::mouseClick(bar->PanelWidget(2), Qt::LeftButton);
    EXPECT_EQ(clicks,
              (std::vector<std::pair<int, QString>>{{3, QStringLiteral("終了")}, {2, QStringLiteral("rev. 2")}}));

    EXPECT_THROW(bar->PanelText(0), std::out_of_range);
    EXPECT_THROW(bar->PanelText(4), std::out_of_range);
}
