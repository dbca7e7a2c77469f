// Loading a master table into the maintenance grid: order, the fields of each kind and class, cell texts,
// and 固定荷重M's guarded fields.
#include "maintenance_fixture.h"

#include <QListWidget>

#include <gtest/gtest.h>

using namespace dravelin;
using maintenancetest::MaintenanceFixture;

TEST(MaintenanceLoad, AnUnclassifiedTableLoadsInDisplayOrderWithItsTexts)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 積載荷重M"));
    const QString insert = QStringLiteral("INSERT INTO 積載荷重M (No, 室の種類, 床スラブ用, ラーメン用, 地震用, "
                                          "区分CD, 順) VALUES (?1, ?2, ?3, 0, 0, ?4, ?5)");
    f.Sql(insert, {7, QStringLiteral("third"), 0.35, 1, 3});
    f.Sql(insert, {8, QStringLiteral("first"), 2.5, 99, 1});
    f.Sql(insert, {9, QVariant(), 30, 1, 2});  // a Null room type shows as an empty cell
    MasterMaintenanceForm& form = f.Open(kind::LiveLoads);
    EXPECT_EQ(form.FileDataCount, 3);
    EXPECT_EQ(f.Row(1, 7), QStringLiteral("8|first|2.5|0|0|99|1"));
    EXPECT_EQ(f.Row(2, 7), QStringLiteral("9||30|0|0|1|2"));
    EXPECT_EQ(f.Row(3, 7), QStringLiteral("7|third|0.35|0|0|1|3"));
    EXPECT_EQ(f.Row(4, 7), QStringLiteral("||||||"));
}

TEST(MaintenanceLoad, ASteelClassFillsItsOwnColumns)
{
    struct Case {
        int steelClass;
        QString firstRow;  // columns 1 .. n + 4
    };
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 鋼材M"));
    const QString insert = QStringLiteral("INSERT INTO 鋼材M (No, 分類CD, P1, P2, P3, P4, P5, 鋼材呼称, 区分CD, 順) "
                                          "VALUES (1, ?1, 300, 150, 6.5, 9, 13, ?2, 99, 1)");
    for (int c : {1, 4, 13, 14})
        f.Sql(insert, {c, QStringLiteral("d%1").arg(c)});
    const Case cases[] = {
        {1, "1|300|150|6.5|9|13|d1|99|1"},
        {4, "1|300|150|6.5|9|d4|99|1"},
        {13, "1|300|150|6.5|d13|99|1"},
        {14, "1|300|150|d14|99|1"},
    };
    MasterMaintenanceForm& form = f.Open(kind::SteelSections);
    for (const Case& c : cases) {
        form.List分類リスト共通->setCurrentRow(c.steelClass - 1);
        const int last = static_cast<int>(c.firstRow.count(QLatin1Char('|'))) + 1;
        EXPECT_EQ(form.LastColumn, last) << c.steelClass;
        EXPECT_EQ(f.Row(1, last), c.firstRow) << c.steelClass;
        EXPECT_EQ(form.FileDataCount, 1);
        EXPECT_EQ(form.TopLimit, 2);
    }
}

TEST(MaintenanceLoad, AClassWithoutRecordsLeavesTheGridShownWithItsScrollBars)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 鋼材M WHERE 分類CD = 2"));
    MasterMaintenanceForm& form = f.Open(kind::SteelSections);
    form.List分類リスト共通->setCurrentRow(1);
    ASSERT_EQ(form.CurrentClass, 2);
    EXPECT_EQ(form.FileDataCount, 0);
    EXPECT_EQ(form.TopLimit, 1);
    EXPECT_EQ(f.Cell(1, 1), QString());
    EXPECT_TRUE(f.Grid().isVisible());
    EXPECT_EQ(f.Grid().ScrollBars(), platform::forms::kScrollVertical);
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("0 / 30"));
}

TEST(MaintenanceLoad, DeadLoadsKeepTheirStoredOrderAndGuardTheirTextFields)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 固定荷重M"));
    const QString insert = QStringLiteral(
        "INSERT INTO 固定荷重M (No, 分類CD, 種別, 重量, 補助, 備考, 区分CD, 順) VALUES (?1, 2, ?2, ?3, ?4, ?5, 1, ?6)");
    f.Sql(insert, {1, QStringLiteral("  kept  "), 50, QStringLiteral(" "), QStringLiteral("  note  "), 9});
    f.Sql(insert, {2, QVariant(), 100, QVariant(), QVariant(), 1});
    f.Sql(insert, {3, QStringLiteral("after"), 150, QStringLiteral("x"), QStringLiteral("y"), 5});
    MasterMaintenanceForm& form = f.Open(kind::DeadLoads);
    form.List分類リスト共通->setCurrentRow(1);
    ASSERT_EQ(form.CurrentClass, 2);
    EXPECT_EQ(f.Row(1, 7), QStringLiteral("1|  kept  |50||note|1|9"));
    EXPECT_EQ(f.Row(2, 7), QStringLiteral("2||100|||1|1"));
    EXPECT_EQ(f.Row(3, 7), QStringLiteral("3|after|150|x|y|1|5"));
    EXPECT_TRUE(f.Boxes.Shown.isEmpty());
}

// A table or class just loaded shows its first row, whatever the grid showed before. The box opens on the
// first free row when that row is in view; below the view it opens once the user scrolls there.
TEST(MaintenanceLoad, ATableOrClassLoadShowsItsFirstRow)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::SteelSections);  // class 1: 22 shipped rows
    ASSERT_EQ(form.TopLimit, 23);
    EXPECT_EQ(f.Grid().TopRow(), 1);
    EXPECT_FALSE(f.Editor().isVisible()) << "the first free row is below the view";
    EXPECT_EQ(form.CurRow, 23);

    f.Grid().SetTopRow(30);
    form.List分類リスト共通->setCurrentRow(5);  // class 6: 9 shipped rows
    ASSERT_EQ(form.CurrentClass, 6);
    EXPECT_EQ(f.Grid().TopRow(), 1);
    ASSERT_TRUE(f.Editor().isVisible());
    EXPECT_EQ(form.CurRow, 10);
    EXPECT_TRUE(f.Grid().geometry().contains(f.Editor().geometry()));

    form.List分類リスト共通->setCurrentRow(13);  // class 14: 127 shipped rows
    EXPECT_EQ(f.Grid().TopRow(), 1);
    EXPECT_FALSE(f.Editor().isVisible());
    f.Grid().SetTopRow(120);
    ASSERT_TRUE(f.Editor().isVisible()) << "scrolled to the first free row";
    EXPECT_EQ(form.CurRow, 128);
    EXPECT_EQ(f.Grid().Row(), 128);

    // Reloading the table with more rows starts at the top as well.
    form.menu10行追加_Click();
    EXPECT_EQ(f.Grid().TopRow(), 1);
}

// While the first free row is below the view, its box holds that cell's text: a box typed into on the
// class before is not written into the new class when the user saves or changes the class.
TEST(MaintenanceLoad, ABoxLeftFromTheClassBeforeWritesNothingIntoTheNewClass)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.OpenClass(kind::SteelSections, 6);
    ASSERT_TRUE(f.Editor().isVisible());
    f.Type(QStringLiteral("99"));
    form.List分類リスト共通->setCurrentRow(0);  // class 1: its first free row is below the view
    ASSERT_FALSE(f.Editor().isVisible());
    form.入力値の確定処理(form.CurCol, form.CurRow);
    EXPECT_EQ(f.Cell(23, 1), QString());
}
