// Saving and cancelling: the user rows of the table (or class) replaced by the grid's filled rows, the
// shipped rows kept, the messages of a failed save, and the cancel's question.
#include "maintenance_fixture.h"

#include "platform/dao/dao_error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

using namespace dravelin;
using namespace platform::forms;
using maintenancetest::MaintenanceFixture;
using maintenancetest::Stored;

namespace {

const QStringList kPartFields{QStringLiteral("No"), QStringLiteral("部分名称"), QStringLiteral("区分CD"),
                              QStringLiteral("順")};

QStringList StoredParts(const MaintenanceFixture& f) { return Stored(f, QStringLiteral("建築物の部分M"), kPartFields); }

QStringList ShippedParts() { return {"1|屋根|99|1", "2|木造の母屋|99|2", "3|天井|99|3", "4|床|99|4", "5|壁|99|5"}; }

}  // namespace

TEST(MaintenanceSave, FilledRowsUpToTheFirstGapBecomeTheUserRows)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("INSERT INTO 建築物の部分M (No, 部分名称, 区分CD, 順) VALUES (30, 'old', 1, 6)"));
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    ASSERT_EQ(f.Cell(6, 2), QStringLiteral("old"));
    f.FillRow(7, {" 7 ", "塀"});
    f.FillRow(9, {"9", "after the gap"});
    f.FillRow(6, {"", "庇 "});
    f.Type(QStringLiteral("6"));  // still in the box on row 6: the save commits it first
    f.Boxes.Plan(vbYes);          // row 9 is left out once the user agrees
    form.Cmd_登録->click();
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Text,
              QStringLiteral("8行目の「No」が空欄のため、8行目から下に入力されている 1 行は登録されません。\r\n"
                             "このまま登録しますか？"));
    EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("確認"));
    EXPECT_EQ(f.Boxes.Shown[0].Buttons, vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(StoredParts(f), ShippedParts() + QStringList({"6|庇 |1|6", "7|塀|1|7"}));
}

TEST(MaintenanceSave, AStoredSingleIsShownAsItReadsBackAndSavedUnchanged)
{
    // Singles that seven digits would change (written by another program): each shows the digits it needs,
    // an ordinary one as before, and a save stores every one as it was.
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 積載荷重M"));
    f.Sql(QStringLiteral("INSERT INTO 積載荷重M (No, 室の種類, 床スラブ用, ラーメン用, 地震用, 区分CD, 順) "
                         "VALUES (1, 'a', ?1, ?2, ?3, 1, 1), (2, 'b', ?4, ?5, ?6, 1, 2)"),
          {1234.5677f, 650.00006f, 16777216.0f, 175.00001f, 10.3f, 0.35f});
    MasterMaintenanceForm& form = f.Open(kind::LiveLoads);
    EXPECT_EQ(f.Row(1, 5), QStringLiteral("1|a|1234.5677|650.00006|16777216"));
    EXPECT_EQ(f.Row(2, 5), QStringLiteral("2|b|175.00002|10.3|0.35"));
    form.Cmd_登録->click();
    EXPECT_FALSE(form.isVisible());

    platform::dao::Database db = platform::dao::Database::Open(f.Tree.MasterFile());
    platform::dao::Recordset rs = db.OpenRecordset(QStringLiteral("積載荷重M"));
    QList<float> stored;
    for (; !rs.Eof(); rs.MoveNext())
        for (const char* field : {"床スラブ用", "ラーメン用", "地震用"})
            stored << rs.Value(QString::fromUtf8(field)).toFloat();
    EXPECT_EQ(stored, (QList<float>{1234.5677f, 650.00006f, 16777216.0f, 175.00001f, 10.3f, 0.35f}));
}

TEST(MaintenanceSave, AnEmptyFirstNumberDeletesEveryUserRowAndANumberBelowOneIsRefused)
{
    struct Case {
        QString first;
        bool clearRow;  // the rest of row 1 emptied too
        int answer;     // to the box that shows, 0 when none may
        int left;       // user rows in the table afterwards
    };
    const Case cases[] = {
        {QString(), true, 0, 0},
        {QStringLiteral("　"), true, 0, 0},  // a full-width blank is blank
        {QString(), false, vbYes, 0},        // the row's name is left out once the user agrees
        {QString(), false, vbNo, 1},
        {QStringLiteral("0"), false, vbOK, 1},  // refused, naming the row
        {QStringLiteral("-3"), false, vbOK, 1},
        {QStringLiteral("x"), false, vbOK, 1},
    };
    for (const Case& c : cases) {
        MaintenanceFixture f;
        f.Sql(QStringLiteral("DELETE FROM 取引先M"));
        f.Sql(QStringLiteral("INSERT INTO 取引先M (No, 取引先名, 区分CD, 順) VALUES (1, 'a', 1, 1)"));
        MasterMaintenanceForm& form = f.Open(kind::Clients);
        if (c.clearRow)
            f.FillRow(1, {"", "", "", "", "", ""});
        f.Type(c.first);  // the box is open on row 1
        if (c.answer)
            f.Boxes.Plan(c.answer);
        form.menu登録->trigger();
        const std::string name = c.first.toStdString() + (c.clearRow ? " alone" : " with its name");
        EXPECT_EQ(f.Boxes.Unused(), 0) << name;
        EXPECT_EQ(dravelintest::RecordCount(f.Tree.MasterFile(), QStringLiteral("取引先M")), c.left) << name;
        EXPECT_EQ(form.isVisible(), c.left == 1) << name;
    }
}

TEST(MaintenanceSave, AShippedRowBetweenUserRowsIsSkippedAndAFullGridSavesToItsLastRow)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 積載荷重M"));
    MasterMaintenanceForm& form = f.Open(kind::LiveLoads);
    const int flag = form.FixedFlagColumn(kind::LiveLoads, 0);
    const int last = f.Grid().Rows() - 1;
    for (int r = 1; r <= last; ++r)
        f.FillRow(r, {QString::number(r), QStringLiteral("room"), "1.5", "2", "3.25"});
    f.Grid().SetTextMatrix(2, flag, QStringLiteral("99"));
    form.Cmd_登録->click();
    const QStringList rows = Stored(f, QStringLiteral("積載荷重M"),
                                    {"No", "室の種類", "床スラブ用", "ラーメン用", "地震用", "区分CD", "順"});
    ASSERT_EQ(rows.size(), last - 1);
    EXPECT_EQ(rows.first(), QStringLiteral("1|room|1.5|2|3.25|1|1"));
    EXPECT_EQ(rows.at(1), QStringLiteral("3|room|1.5|2|3.25|1|3"));
    EXPECT_EQ(rows.last(), QStringLiteral("%1|room|1.5|2|3.25|1|%1").arg(last));
}

TEST(MaintenanceSave, ASteelClassRewritesOnlyItsOwnUserRowsWithBuiltDesignations)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 鋼材M WHERE 分類CD IN (8, 9)"));
    f.Sql(QStringLiteral("INSERT INTO 鋼材M (No, 分類CD, P1, 鋼材呼称, 区分CD, 順) VALUES (1, 9, 10, 'other', 1, 1)"));
    f.Sql(QStringLiteral("INSERT INTO 鋼材M (No, 分類CD, P1, 鋼材呼称, 区分CD, 順) VALUES (1, 8, 10, 'gone', 1, 1)"));
    MasterMaintenanceForm& form = f.Open(kind::SteelSections);
    form.List分類リスト共通->setCurrentRow(7);
    ASSERT_EQ(form.CurrentClass, 8);
    f.FillRow(1, {"1", "100", "50", "3.2", "6.4", ""});
    f.FillRow(2, {"2", "0.5", "-2", "3", "4", "□-typed"});
    form.Cmd_登録->click();
    const QStringList fields{"分類CD", "No", "P1", "P2", "P3", "P4", "P5", "鋼材呼称", "区分CD", "順"};
    QStringList classes89;
    for (const QString& row : Stored(f, QStringLiteral("鋼材M"), fields))
        if (row.startsWith(QStringLiteral("8|")) || row.startsWith(QStringLiteral("9|")))
            classes89.append(row);
    EXPECT_EQ(classes89, (QStringList{"9|1|10|<Null>|<Null>|<Null>|<Null>|other|1|1",
                                      "8|1|100|50|3.2|6.4|0|□-100×50×3.2 r=6.4|1|1", "8|2|0.5|-2|3|4|0|□-typed|1|2"}));
}

TEST(MaintenanceSave, DeadLoadNotesAreTrimmedAndAnEmptyOneIsStoredAsOneBlank)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 固定荷重M WHERE 分類CD = 5"));
    MasterMaintenanceForm& form = f.Open(kind::DeadLoads);
    form.List分類リスト共通->setCurrentRow(4);
    ASSERT_EQ(form.CurrentClass, 5);
    f.FillRow(1, {"1", " kind ", "20", "", " abc "});
    f.FillRow(2, {"2", "k2", "", "   ", "   "});
    form.Cmd_登録->click();
    QStringList class5;
    for (const QString& row :
         Stored(f, QStringLiteral("固定荷重M"), {"分類CD", "No", "種別", "重量", "補助", "備考", "区分CD", "順"}))
        if (row.startsWith(QStringLiteral("5|")))
            class5.append(row);
    EXPECT_EQ(class5, (QStringList{"5|1| kind |20| |abc|1|1", "5|2|k2|0|||1|2"}));
}

TEST(MaintenanceSave, ADuplicateNumberNamesItsRowAndLeavesTableAndWindowAsTheyWere)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("INSERT INTO 建築物の部分M (No, 部分名称, 区分CD, 順) VALUES (6, 'kept', 1, 6)"));
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    f.FillRow(6, {"6", "a"});
    f.FillRow(7, {"7", "b"});
    f.FillRow(8, {"6", "c"});
    f.Boxes.Plan(vbOK);
    form.Cmd_登録->click();
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_EQ(f.Boxes.Shown[0].Text,
              QStringLiteral(
                  "8行目のデータの No は、既に他のデータで同じ No が使用されています｡ \r\n登録処理を中止します。"));
    EXPECT_EQ(f.Boxes.Shown[0].Buttons, vbOKOnly + vbExclamation);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(f.Grid().isVisible());
    EXPECT_EQ(StoredParts(f), ShippedParts() + QStringList({"6|kept|1|6"}));
    EXPECT_EQ(f.Row(8, 2), QStringLiteral("6|c"));
    EXPECT_EQ(form.CurRow, 8);  // the box waits on the row to correct

    // Corrected, the save goes through.
    f.Type(QStringLiteral("8"));
    form.Cmd_登録->click();
    EXPECT_EQ(StoredParts(f), ShippedParts() + QStringList({"6|a|1|6", "7|b|1|7", "8|c|1|8"}));
    EXPECT_FALSE(form.isVisible());
}

TEST(MaintenanceSave, AValueItsFieldCannotTakeIsReportedAndTheWindowStays)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::Clients);
    const QStringList before = Stored(f, QStringLiteral("取引先M"), {"No", "取引先名", "地盤種別"});
    f.FillRow(2, {"2", "client", "0.3", "two", "1", "30"});  // 地盤種別 goes to its number field
    f.Boxes.Plan(vbOK);
    form.Cmd_登録->click();
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Text,
              QStringLiteral("2行目の「地盤種別」には数値を入力してください。（入力：two）\r\n登録処理を中止します。"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.CurRow, 2);
    EXPECT_EQ(form.CurCol, 4);
    EXPECT_EQ(Stored(f, QStringLiteral("取引先M"), {"No", "取引先名", "地盤種別"}), before);
}

TEST(MaintenanceSave, AnyFailedSaveKeepsTheWindowTheGridAndTheTable)
{
    // Each obstacle is put in the save's way after the window has opened, and taken away again.
    struct Case {
        const char* name;
        int error;
        int editorRow;  // where the box waits afterwards
        std::function<std::function<void()>(MaintenanceFixture&)> obstruct;
    };
    const auto holdLock = [](bool write) {
        return [write](MaintenanceFixture& f) -> std::function<void()> {
            auto other = std::make_shared<platform::dao::Database>(platform::dao::Database::Open(f.Tree.MasterFile()));
            other->BeginTrans();
            other->Execute(write ? QStringLiteral("DELETE FROM 建築物の部分M WHERE No = -1")
                                 : QStringLiteral("SELECT count(*) FROM 建築物の部分M"));
            return [other] { other->Rollback(); };
        };
    };
    const Case cases[] = {
        {"a constraint refusing row 7", platform::dao::err::EngineError, 7,
         [](MaintenanceFixture& f) -> std::function<void()> {
             f.Sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 建築物の部分M WHEN NEW.No = 7 "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
             return [&f] { f.Sql(QStringLiteral("DROP TRIGGER refuse")); };
         }},
        {"another writer", platform::dao::err::Locked, 6, holdLock(true)},
        {"a reader holding the commit back", platform::dao::err::Locked, 6, holdLock(false)},
        {"the database moved away", platform::dao::err::FileNotFound, 6,
         [](MaintenanceFixture& f) -> std::function<void()> {
             const QString moved = f.Tree.MasterFile() + QStringLiteral(".away");
             EXPECT_TRUE(QFile::rename(f.Tree.MasterFile(), moved));
             return [&f, moved] { QFile::rename(moved, f.Tree.MasterFile()); };
         }},
    };
    for (const Case& c : cases) {
        MaintenanceFixture f;
        f.Sql(QStringLiteral("INSERT INTO 建築物の部分M (No, 部分名称, 区分CD, 順) VALUES (6, 'kept', 1, 6)"));
        MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
        f.FillRow(7, {"7", "b"});
        f.FillRow(6, {"6", "a"});
        f.Type(QStringLiteral("6"));
        const std::function<void()> release = c.obstruct(f);
        f.Boxes.Plan(vbOK);
        form.Cmd_登録->click();
        release();

        ASSERT_EQ(f.Boxes.Shown.size(), 1) << c.name;
        EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("警告"));
        EXPECT_EQ(f.Boxes.Shown[0].Buttons, vbOKOnly + vbExclamation);
        const QString head =
            QStringLiteral("データを記録中にエラーが発生しました。\r\n登録処理を中止します。\r\n%1 ").arg(c.error);
        EXPECT_TRUE(f.Boxes.Shown[0].Text.startsWith(head)) << c.name << ": " << f.Boxes.Shown[0].Text.toStdString();
        EXPECT_TRUE(form.isVisible()) << c.name;
        EXPECT_TRUE(f.Grid().isVisible()) << c.name;
        EXPECT_EQ(f.Row(6, 2) + QLatin1Char(',') + f.Row(7, 2), QStringLiteral("6|a,7|b")) << c.name;
        EXPECT_EQ(StoredParts(f), ShippedParts() + QStringList({"6|kept|1|6"})) << c.name;
        EXPECT_EQ(form.CurRow, c.editorRow) << c.name;
        EXPECT_TRUE(f.Editor().isVisible()) << c.name;

        // With the obstacle gone, the same grid saves.
        form.Cmd_登録->click();
        EXPECT_FALSE(form.isVisible()) << c.name;
        EXPECT_EQ(StoredParts(f), ShippedParts() + QStringList({"6|a|1|6", "7|b|1|7"})) << c.name;
    }
}

TEST(MaintenanceSave, AClassAboveTwentyIsDesignatedByItsPrefixAndItsNonZeroDimensions)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("INSERT INTO 鋼材分類M (No, 分類名, 記号, 鋼材材種, 区分CD, 順) VALUES (21, '等辺山形鋼', "
                         "'L-', 'SS400', 1, 21)"));
    MasterMaintenanceForm& form = f.OpenClass(kind::SteelSections, 21);
    f.FillRow(1, {"1", "65", "65", "6", "", ""});
    f.FillRow(2, {"2", "100", "0", "7", "0", "10"});
    f.FillRow(3, {"3", "90", "90", "0.5", "-1", "7"});
    f.FillRow(4, {"4", "75", "75", "9", "0", "0", "L-75 typed"});
    form.Cmd_登録->click();
    ASSERT_FALSE(form.isVisible());
    QStringList class21;
    for (const QString& row :
         Stored(f, QStringLiteral("鋼材M"), {"分類CD", "No", "P1", "P2", "P3", "P4", "P5", "鋼材呼称"}))
        if (row.startsWith(QStringLiteral("21|")))
            class21.append(row);
    EXPECT_EQ(class21, (QStringList{"21|1|65|65|6|0|0|L-65×65×6", "21|2|100|0|7|0|10|L-100×7×10",
                                    "21|3|90|90|0.5|-1|7|L-90×90×.5×-1×7", "21|4|75|75|9|0|0|L-75 typed"}));
}

namespace {

const QStringList kSectionFields{"分類CD", "No", "P1", "鋼材呼称", "区分CD", "順"};

// 鋼材M class 1 holding three user rows numbered 1, 2 and 3 (P1 = 100, 200, 300), no shipped ones.
MasterMaintenanceForm& OpenClassOneWithThreeRows(MaintenanceFixture& f)
{
    f.Sql(QStringLiteral("DELETE FROM 鋼材M WHERE 分類CD = 1"));
    for (int no = 1; no <= 3; ++no)
        f.Sql(QStringLiteral("INSERT INTO 鋼材M (No, 分類CD, P1, P2, P3, P4, P5, 鋼材呼称, 区分CD, 順) "
                             "VALUES (?1, 1, ?2, 150, 6.5, 9, 13, ?3, 1, ?1)"),
              {no, 100 * no, QStringLiteral("H-%1×150×6.5×9 r=13").arg(100 * no)});
    return f.OpenClass(kind::SteelSections, 1);
}

QStringList StoredClassOne(const MaintenanceFixture& f)
{
    QStringList rows;
    for (const QString& row : Stored(f, QStringLiteral("鋼材M"), kSectionFields))
        if (row.startsWith(QStringLiteral("1|")))
            rows.append(row);
    return rows;
}

const QStringList kClassOneAsStored{"1|1|100|H-100×150×6.5×9 r=13|1|1", "1|2|200|H-200×150×6.5×9 r=13|1|2",
                                    "1|3|300|H-300×150×6.5×9 r=13|1|3"};

// Types into a cell of row 2 through its box.
void TypeIntoRowTwo(MaintenanceFixture& f, int col, const QString& text)
{
    f.F().MSFlexGrid1を最初の入力状態にする(col, 2);
    f.Type(text);
}

}  // namespace

TEST(MaintenanceSave, FullWidthDigitsAreReadAsTheDigitsTheyShow)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = OpenClassOneWithThreeRows(f);
    TypeIntoRowTwo(f, 1, QStringLiteral("２"));
    TypeIntoRowTwo(f, 2, QStringLiteral("３５０"));
    form.Cmd_登録->click();
    EXPECT_TRUE(f.Boxes.Shown.isEmpty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(StoredClassOne(f), (QStringList{"1|1|100|H-100×150×6.5×9 r=13|1|1", "1|2|350|H-350×150×6.5×9 r=13|1|2",
                                              "1|3|300|H-300×150×6.5×9 r=13|1|3"}));

    MaintenanceFixture loads;
    loads.Sql(QStringLiteral("DELETE FROM 固定荷重M WHERE 分類CD = 1"));
    MasterMaintenanceForm& deadLoads = loads.OpenClass(kind::DeadLoads, 1);
    loads.FillRow(1, {"１", "瓦", "－１,２００．５", "", ""});
    deadLoads.Cmd_登録->click();
    EXPECT_TRUE(loads.Boxes.Shown.isEmpty());
    EXPECT_EQ(Stored(loads, QStringLiteral("固定荷重M"), {"分類CD", "No", "重量"}).filter(QRegularExpression("^1\\|")),
              QStringList{"1|1|-1200.5"});
}

TEST(MaintenanceSave, ACellTheSaveCannotTakeIsRefusedNamingItsRowAndCaption)
{
    struct Case {
        int col;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {1, "No2", "2行目の「No」には 1 以上の整数を入力してください。（入力：No2）"},
        {1, "-2", "2行目の「No」には 1 以上の整数を入力してください。（入力：-2）"},
        {1, "－２", "2行目の「No」には 1 以上の整数を入力してください。（入力：－２）"},
        {1, "2.5", "2行目の「No」には 1 以上の整数を入力してください。（入力：2.5）"},
        {2, "abc", "2行目の「P1」には数値を入力してください。（入力：abc）"},
        {2, "2,00", "2行目の「P1」には数値を入力してください。（入力：2,00）"},
        {3, "150mm", "2行目の「P2」には数値を入力してください。（入力：150mm）"},
        // Digits that an input method does not type for the number keys.
        {2, "10²", "2行目の「P1」には数値を入力してください。（入力：10²）"},
        {3, "①②", "2行目の「P2」には数値を入力してください。（入力：①②）"},
        // Numbers that the table's fields cannot hold.
        {1, "40000", "2行目の「No」の「40000」は記録できません。\r\nこの欄に記録できる値の範囲を超えています。"},
        {2, "1e39", "2行目の「P1」の「1e39」は記録できません。\r\nこの欄に記録できる値の範囲を超えています。"},
    };
    for (const Case& c : cases) {
        MaintenanceFixture f;
        MasterMaintenanceForm& form = OpenClassOneWithThreeRows(f);
        TypeIntoRowTwo(f, c.col, QString::fromUtf8(c.typed));
        f.Boxes.Plan(vbOK);
        form.Cmd_登録->click();
        ASSERT_EQ(f.Boxes.Shown.size(), 1) << c.typed;
        EXPECT_EQ(f.Boxes.Shown[0].Text, QString::fromUtf8(c.message) + QStringLiteral("\r\n登録処理を中止します。"));
        EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("警告"));
        EXPECT_EQ(f.Boxes.Shown[0].Buttons, vbOKOnly + vbExclamation);
        // Nothing saved; the box waits on the cell to correct, holding what was typed.
        EXPECT_EQ(StoredClassOne(f), kClassOneAsStored) << c.typed;
        EXPECT_TRUE(form.isVisible()) << c.typed;
        EXPECT_EQ(form.CurRow, 2) << c.typed;
        EXPECT_EQ(form.CurCol, c.col) << c.typed;
        EXPECT_EQ(f.Editor().text(), QString::fromUtf8(c.typed));
    }
}

TEST(MaintenanceSave, RowsBelowABlankNumberAreLeftOutOnlyWhenTheUserAgrees)
{
    for (const int answer : {vbNo, vbYes}) {
        MaintenanceFixture f;
        MasterMaintenanceForm& form = OpenClassOneWithThreeRows(f);
        TypeIntoRowTwo(f, 1, QString());
        f.Boxes.Plan(answer);
        form.Cmd_登録->click();
        ASSERT_EQ(f.Boxes.Shown.size(), 1);
        EXPECT_EQ(f.Boxes.Shown[0].Text,
                  QStringLiteral("2行目の「No」が空欄のため、2行目から下に入力されている 2 行は登録されません。\r\n"
                                 "このまま登録しますか？"));
        if (answer == vbNo) {
            EXPECT_EQ(StoredClassOne(f), kClassOneAsStored);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.CurRow, 2);
        } else {
            EXPECT_EQ(StoredClassOne(f), QStringList{kClassOneAsStored.first()});
            EXPECT_FALSE(form.isVisible());
        }
    }
}

TEST(MaintenanceCancel, AsksOnlyWhenTheHelperSaysSoAndClosesOnYes)
{
    struct Case {
        std::int16_t setting;
        int answer;
        int asked;
        bool closed;
    };
    for (const Case& c : {Case{0, vbNo, 0, true}, Case{1, vbNo, 1, false}, Case{1, vbYes, 1, true}}) {
        MaintenanceFixture f;
        f.Sql(QStringLiteral("DELETE FROM 建築物の部分M WHERE 区分CD <> 99"));
        f.Confirm->Setting = c.setting;
        f.Confirm->Answer = c.answer;
        MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
        f.FillRow(6, {"6", "unsaved"});
        form.Cmdキャンセル->click();
        EXPECT_EQ(f.Confirm->Asked, c.asked);
        EXPECT_EQ(form.isVisible(), !c.closed);
        EXPECT_EQ(StoredParts(f), ShippedParts());
        // The close box is a cancel too.
        if (!c.closed) {
            form.close();
            EXPECT_EQ(f.Confirm->Asked, 2);
            EXPECT_TRUE(form.isVisible());
        }
    }
}

TEST(MaintenanceCancel, TheShippedQuestionIsAskedWhenNoHelperIsRegistered)
{
    MaintenanceFixture f;
    f.Confirm = nullptr;
    f.Keys = nullptr;
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    EXPECT_EQ(form.ConfirmOnCancel, 1);
    EXPECT_EQ(form.KeySettings.EnterAtLastColumnMode, 1);
    f.Boxes.Plan(vbNo).Plan(vbYes);
    form.Cmdキャンセル->click();
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("確認"));
    EXPECT_EQ(f.Boxes.Shown[0].Buttons, vbYesNo + vbQuestion);
    EXPECT_TRUE(form.isVisible());
    form.menuキャンセル->trigger();
    EXPECT_FALSE(form.isVisible());
}
