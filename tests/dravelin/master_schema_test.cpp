// The master database as created: nine tables, fields in order with their types, the primary index
// "No" where the No is unique, and what the types allow.
#include "Dll_Utility/master_table_kind.h"
#include "Dll_Utility/master_tables.h"
#include "master_tree_fixture.h"
#include "platform/dao/dao_error.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace dravelin;
using platform::dao::FieldType;

namespace {

struct CreatedDatabase {
    CreatedDatabase()
    {
        for (int k = 1; k <= kind::Count; ++k)
            Tables.TableNames()(k) = MasterTableName(k);
        Tables.SetLocation(Dir.path(), QStringLiteral("master.mdb"), Dir.filePath(QStringLiteral("master.mdb")));
        Tables.CreateMasterDatabase();
    }
    QTemporaryDir Dir;
    MasterTables Tables;
};

QString fieldList(const platform::dao::TableDef& def)
{
    QStringList parts;
    for (const auto& f : def.Fields)
        parts.append(f.Name + QLatin1Char(':') + QString::number(static_cast<int>(f.Type)));
    return parts.join(QLatin1Char(' '));
}

}  // namespace

TEST(MasterSchema, NineTablesWithTheirFieldsInOrderAndTypes)
{
    CreatedDatabase db;
    const auto open = platform::dao::Database::Open(db.Tables.FullPath());
    QStringList names;
    for (int k = 1; k <= kind::Count; ++k)
        names.append(MasterTableName(k));
    EXPECT_EQ(open.TableNames(), names);

    // Integer 3, Single 6, Text 10.
    const char* const expected[] = {
        "No:3 室の種類:10 床スラブ用:6 ラーメン用:6 地震用:6 区分CD:3 順:3",
        "No:3 取引先名:10 地域係数Z:6 地盤種別:6 租度区分:6 風速Vo:6 区分CD:6 順:3",
        "No:3 摘要:10 fCPL_t1:6 fCPL_B1:6 fCPL_t2:6 fCPL_B2:6 fBLT_径:3 fBLT_列:3 fBLT_本:3 fBLT_p:6 fBLT_e:6 "
        "fBLT_g1:6 fBLT_g2:6 wCPL_t:6 wBLT_径:3 wBLT_列:3 wBLT_本:3 wBLT_p1:6 wBLT_p2:6 wBLT_e1:6 wBLT_e2:6 区分CD:3 "
        "順:3",
        "No:3 摘要:10 GPL_t:6 BLT_径:3 BLT_本:3 BLT_P:6 BLT_e1:6 BLT_e2:6 区分CD:3 順:3",
        "No:3 摘要:10 GPL_t:6 GPL_B:6 GPL_L:6 GPL_F:6 GPL_W:6 GPL_S:6 区分CD:3 順:3",
        "No:3 分類名:10 記号:10 鋼材材種:10 区分CD:3 順:3",
        "No:3 分類CD:3 P1:6 P2:6 P3:6 P4:6 P5:6 鋼材呼称:10 区分CD:3 順:3",
        "No:3 部分名称:10 区分CD:3 順:3",
        "No:3 分類CD:3 種別:10 重量:6 補助:10 備考:10 区分CD:3 順:3",
    };
    for (int k = 1; k <= kind::Count; ++k) {
        const auto def = open.GetTableDef(MasterTableName(k));
        EXPECT_EQ(fieldList(def), QString::fromUtf8(expected[k - 1])) << k;
        const bool indexed = k != kind::SteelSections && k != kind::DeadLoads;
        ASSERT_EQ(def.Indexes.size(), indexed ? 1 : 0) << k;
        if (indexed) {
            EXPECT_EQ(def.Indexes[0].Name, QStringLiteral("No"));
            EXPECT_TRUE(def.Indexes[0].Primary);
            EXPECT_EQ(def.Indexes[0].Fields, QStringList{QStringLiteral("No")});
        }
    }
}

namespace {

// Adds one record with the given values to a table of the created database; the error number of the
// write, or 0.
int addRecord(const QString& file, const QString& table, const QList<std::pair<QString, QVariant>>& values)
{
    auto db = platform::dao::Database::Open(file);
    auto rs = db.OpenRecordset(table);
    try {
        rs.AddNew();
        for (const auto& [name, value] : values)
            rs.SetValue(name, value);
        rs.Update();
    } catch (const platform::dao::DaoError& e) {
        return e.Number();
    }
    return 0;
}

}  // namespace

TEST(MasterSchema, TheNoIsUniqueOnlyWhereTheTableIsIndexed)
{
    CreatedDatabase db;
    const QString file = db.Tables.FullPath();
    struct Case {
        int kind;
        int secondWrite;
    };
    for (const Case c : {Case{kind::LiveLoads, platform::dao::err::DuplicateKey},
                         Case{kind::SteelClasses, platform::dao::err::DuplicateKey}, Case{kind::SteelSections, 0},
                         Case{kind::DeadLoads, 0}}) {
        const QString table = MasterTableName(c.kind);
        EXPECT_EQ(addRecord(file, table, {{QStringLiteral("No"), 1}}), 0) << c.kind;
        EXPECT_EQ(addRecord(file, table, {{QStringLiteral("No"), 1}}), c.secondWrite) << c.kind;
    }
}

TEST(MasterSchema, ClientsKeepAFractional区分CDTheOtherTablesHold16BitIntegers)
{
    CreatedDatabase db;
    const QString file = db.Tables.FullPath();
    ASSERT_EQ(addRecord(file, QStringLiteral("取引先M"), {{QStringLiteral("No"), 1}, {QStringLiteral("区分CD"), 1.5}}),
              0);
    ASSERT_EQ(
        addRecord(file, QStringLiteral("積載荷重M"),
                  {{QStringLiteral("No"), 32767}, {QStringLiteral("区分CD"), 1.5}, {QStringLiteral("順"), 32767}}),
        0);
    EXPECT_EQ(dravelintest::TableRows(file, QStringLiteral("取引先M"), {QStringLiteral("区分CD")}),
              (QList<QStringList>{{QStringLiteral("1.5")}}));
    // An Integer takes the whole number nearest (halves to even), as the engine converts.
    EXPECT_EQ(dravelintest::TableRows(file, QStringLiteral("積載荷重M"),
                                      {QStringLiteral("No"), QStringLiteral("区分CD"), QStringLiteral("順")}),
              (QList<QStringList>{{QStringLiteral("32767"), QStringLiteral("2"), QStringLiteral("32767")}}));
    // 32767 is the largest value of No, 順 and an Integer 区分CD.
    for (const char* field : {"No", "順", "区分CD"})
        EXPECT_EQ(addRecord(file, QStringLiteral("鋼材M"), {{QString::fromUtf8(field), 32768}}),
                  platform::dao::err::NumericOverflow)
            << field;
}

TEST(MasterSchema, CreatingOverAnExistingFileFails)
{
    CreatedDatabase db;
    try {
        db.Tables.CreateMasterDatabase();
        FAIL() << "created over an existing file";
    } catch (const platform::dao::DaoError& e) {
        EXPECT_EQ(e.Number(), platform::dao::err::DatabaseExists);
    }
}
