// The master database as created: nine tables, fields in order with their types, the primary index
// "No" where the No is unique, and what the types allow.
#include "Dll_Utility/master_table_kind.h"
#include "Dll_Utility/master_tables.h"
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
        "fBLT_g1:6 fBLT_g2:6 wCPL_t:6 wBLT_径:3 wBLT_列:3 wBLT_本:3 wBLT_p1:6 wBLT_p2:6 wBLT_e1:6 wBLT_e2:6 区分CD:3 順:3",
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
