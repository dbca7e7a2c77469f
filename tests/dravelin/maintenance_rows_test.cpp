// The row commands of the maintenance window: deleting one row, the rows from one on, all user rows, and
// shrinking the grid to its filled rows plus a margin. None of them touches the database.
#include "maintenance_fixture.h"

#include "platform/forms/vb_colors.h"

#include <gtest/gtest.h>

using namespace dravelin;
using namespace platform::forms;
using maintenancetest::MaintenanceFixture;

namespace {

// 建築物の部分M with its five shipped rows and user rows 6 .. last (No = row, 部分名称 = "p" + row).
void StoreUserParts(MaintenanceFixture& f, int last)
{
    for (int no = 6; no <= last; ++no)
        f.Sql(QStringLiteral("INSERT INTO 建築物の部分M (No, 部分名称, 区分CD, 順) VALUES (?1, ?2, 1, ?1)"),
              {no, QStringLiteral("p%1").arg(no)});
}

QString Names(const MaintenanceFixture& f, int from, int to)
{
    QStringList names;
    for (int r = from; r <= to; ++r)
        names.append(f.Cell(r, 2));
    return names.join(QLatin1Char(','));
}

}  // namespace

TEST(MaintenanceRows, DeletingOneRowMovesTheRowsBelowUp)
{
    MaintenanceFixture f;
    StoreUserParts(f, 8);
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    const QString before = f.Tree.Read(QStringLiteral("mas/") + dravelintest::kMasterName).toHex();
    form.MSFlexGrid1を最初の入力状態にする(1, 7);
    f.Boxes.Plan(vbYes);
    form.menu1行クリア->trigger();
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("確認"));
    EXPECT_EQ(f.Boxes.Shown[0].Text, QStringLiteral("現在のデータ(7行)を1行削除します。いいですか？"));
    EXPECT_EQ(f.Boxes.Shown[0].Buttons, vbYesNo + vbQuestion);
    EXPECT_EQ(Names(f, 5, 9), QStringLiteral("壁,p6,p8,,"));
    EXPECT_EQ(form.ValidRows, 7);
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("7 / 37"));
    EXPECT_EQ(f.Grid().Rows(), 38);  // the grid keeps its rows
    EXPECT_EQ(form.CurRow, form.TopLimit);
    EXPECT_EQ(f.Tree.Read(QStringLiteral("mas/") + dravelintest::kMasterName).toHex(), before);
}

TEST(MaintenanceRows, TwoDeletionsOfFortyTwoRowsWithTwelveFilledShowTenOfForty)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 剛仕口M"));
    for (int no = 1; no <= 12; ++no)
        f.Sql(QStringLiteral("INSERT INTO 剛仕口M (No, 摘要, 区分CD, 順) VALUES (?1, 'r', 1, ?1)"), {no});
    MasterMaintenanceForm& form = f.Open(kind::RigidJoints);
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("12 / 42"));
    f.Boxes.Plan(vbYes).Plan(vbYes);
    form.menu1行クリア->trigger();
    form.menu1行クリア->trigger();
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("10 / 40"));
    EXPECT_EQ(f.Cell(1, 1), QStringLiteral("3"));
}

TEST(MaintenanceRows, ClearingFromTheFirstUserRowIsClearingAllAndKeepsTheShippedRows)
{
    for (const bool all : {false, true}) {
        MaintenanceFixture f;
        StoreUserParts(f, 9);
        MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
        f.Boxes.Plan(vbYes);
        (all ? form.menu全クリア : form.menu以下クリア)->trigger();
        ASSERT_EQ(f.Boxes.Shown.size(), 1);
        EXPECT_EQ(f.Boxes.Shown[0].Text, QStringLiteral("6行以降のデータを全て削除します。いいですか？"));
        EXPECT_EQ(Names(f, 1, 7), QStringLiteral("屋根,木造の母屋,天井,床,壁,,"));
        EXPECT_EQ(f.Cell(5, 3), QStringLiteral("99"));
        EXPECT_EQ(form.ValidRows, 5);
        EXPECT_EQ(form.RowCount, 39 - 4);
    }
}

TEST(MaintenanceRows, AnEmptyRowIsRefusedAndNoChangesNothing)
{
    MaintenanceFixture f;
    StoreUserParts(f, 7);
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    // A first cell typed but not yet left still counts as empty.
    form.MSFlexGrid1を最初の入力状態にする(1, 8);
    f.Type(QStringLiteral("8"));
    f.Boxes.Plan(vbOK);
    form.menu1行クリア->trigger();
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_EQ(f.Boxes.Shown[0].Text,
              QStringLiteral("指定された行にはデータがありません\r\nデータが入力されている行を指定してください"));
    EXPECT_EQ(f.Boxes.Shown[0].Buttons, vbOKOnly + vbExclamation);
    EXPECT_TRUE(f.Editor().isVisible());
    EXPECT_EQ(f.Editor().text(), QStringLiteral("8"));

    form.MSFlexGrid1を最初の入力状態にする(1, 6);
    f.Type(QStringLiteral("60"));
    f.Boxes.Plan(vbNo);
    form.menu以下クリア->trigger();
    EXPECT_EQ(Names(f, 6, 7), QStringLiteral("p6,p7"));
    EXPECT_EQ(f.Cell(6, 1), QStringLiteral("6"));  // not even the open box was committed

    MaintenanceFixture shippedOnly;
    MasterMaintenanceForm& parts = shippedOnly.Open(kind::BuildingParts);
    shippedOnly.Boxes.Plan(vbOK);
    parts.menu全クリア->trigger();
    EXPECT_EQ(shippedOnly.Boxes.Shown.size(), 1);
}

TEST(MaintenanceRows, AFilledRowBelowAGapIsNotAmongTheRowsMoved)
{
    MaintenanceFixture f;
    StoreUserParts(f, 7);
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    f.Grid().SetTextMatrix(9, 1, QStringLiteral("9"));
    f.Grid().SetTextMatrix(9, 2, QStringLiteral("p9"));
    form.MSFlexGrid1を最初の入力状態にする(1, 6);
    f.Boxes.Plan(vbYes);
    form.menu1行クリア->trigger();
    EXPECT_EQ(Names(f, 6, 9), QStringLiteral("p7,,,p9"));
}

TEST(MaintenanceRows, ShrinkingKeepsTheFilledRowsAndTheirShippedMarks)
{
    MaintenanceFixture f;
    StoreUserParts(f, 12);  // twelve stored records
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    form.MSFlexGrid1を最初の入力状態にする(2, 12);
    f.Type(QStringLiteral("dropped"));
    form.menu削除有効行P5行->trigger();
    EXPECT_EQ(f.Grid().Rows(), 17);
    EXPECT_EQ(form.RowCount, 17);
    EXPECT_EQ(form.ExtraRows, 0);
    EXPECT_EQ(Names(f, 11, 13), QStringLiteral("p11,p12,"));
    EXPECT_EQ(f.Cell(5, 3), QStringLiteral("99"));  // a save still knows the shipped rows
    EXPECT_EQ(f.Grid().CellBackColorAt(5, 1), RGB(240, 240, 230));
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("12 / 17"));
    EXPECT_EQ(form.CurRow, 6);

    // Rows typed beyond the stored ones still find room.
    for (int r = 13; r <= 16; ++r) {
        f.Grid().SetTextMatrix(r, 1, QString::number(r));
        f.Grid().SetTextMatrix(r, 2, QStringLiteral("n%1").arg(r));
    }
    form.menu削除有効行P5行->trigger();
    EXPECT_EQ(f.Grid().Rows(), 16 + 5);
    EXPECT_EQ(Names(f, 15, 17), QStringLiteral("n15,n16,"));
}

TEST(MaintenanceRows, RowsBelowAnEmptyRowAreDeletedAndCountedToo)
{
    // 積載荷重M with 14 shipped rows; user rows 15 and 16, row 17 without a No, rows 18 and 19.
    struct Case {
        const char* command;
        int row;
        const char* names;  // 室の種類 of rows 15 .. 19 afterwards
        const char* label;
    };
    const Case cases[] = {
        {"以下クリア", 18, "a,b,gap,,", "16 / 42"},
        {"1行クリア", 18, "a,b,gap,d,", "16 / 43"},
        {"以下クリア", 15, ",,,,", "14 / 40"},
        {"1行クリア", 15, "b,,gap,c,d", "15 / 43"},  // above the gap only its own block closes up
    };
    for (const Case& c : cases) {
        MaintenanceFixture f;
        f.Sql(QStringLiteral("DELETE FROM 積載荷重M"));
        for (int no = 1; no <= 14; ++no)
            f.Sql(QStringLiteral("INSERT INTO 積載荷重M (No, 室の種類, 区分CD, 順) VALUES (?1, 's', 99, ?1)"), {no});
        MasterMaintenanceForm& form = f.Open(kind::LiveLoads);
        ASSERT_EQ(form.TopLimit, 15);
        f.FillRow(15, {"15", "a", "1", "2", "3"});
        f.FillRow(16, {"16", "b", "1", "2", "3"});
        f.FillRow(17, {"", "gap"});
        f.FillRow(18, {"18", "c", "1", "2", "3"});
        f.FillRow(19, {"19", "d", "1", "2", "3"});
        form.MSFlexGrid1を最初の入力状態にする(1, c.row);
        f.Press(Qt::Key_Down);  // a key in the box recounts, as typing does
        form.MSFlexGrid1を最初の入力状態にする(1, c.row);
        ASSERT_EQ(form.DataSuu->text(), QStringLiteral("16 / 44"));

        const QString command = QString::fromUtf8(c.command);
        f.Boxes.Plan(vbYes);
        (command == QStringLiteral("以下クリア") ? form.menu以下クリア : form.menu1行クリア)->trigger();
        const QString label = command + QString::number(c.row);
        ASSERT_EQ(f.Boxes.Shown.size(), 1) << label.toStdString();
        EXPECT_EQ(f.Boxes.Shown[0].Text,
                  command == QStringLiteral("以下クリア")
                      ? QStringLiteral("%1行以降のデータを全て削除します。いいですか？").arg(c.row)
                      : QStringLiteral("現在のデータ(%1行)を1行削除します。いいですか？").arg(c.row));
        EXPECT_EQ(Names(f, 15, 19), QString::fromUtf8(c.names)) << label.toStdString();
        EXPECT_EQ(form.DataSuu->text(), QString::fromUtf8(c.label)) << label.toStdString();
        EXPECT_EQ(f.Cell(14, 2), QStringLiteral("s"));  // shipped rows untouched
    }
}
