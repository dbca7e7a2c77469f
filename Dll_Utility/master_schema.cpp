#include "Dll_Utility/master_schema.h"

#include "Dll_Utility/master_table_kind.h"

namespace dravelin {

using platform::dao::FieldType;
using platform::dao::TableDef;

namespace {

void addSingles(TableDef& def, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        def.AddField(QString::fromUtf8(n), FieldType::Single);
}

void addIntegers(TableDef& def, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        def.AddField(QString::fromUtf8(n), FieldType::Integer);
}

}  // namespace

TableDef MasterTableDef(int kind, const QString& tableName)
{
    TableDef def(tableName);
    const auto text = [&def](const char* n) { def.AddField(QString::fromUtf8(n), FieldType::Text); };
    const auto integer = [&def](const char* n) { def.AddField(QString::fromUtf8(n), FieldType::Integer); };
    const auto single = [&def](const char* n) { def.AddField(QString::fromUtf8(n), FieldType::Single); };
    integer("No");
    switch (kind) {
    case kind::LiveLoads:
        text("室の種類");
        addSingles(def, {"床スラブ用", "ラーメン用", "地震用"});
        integer("区分CD");
        break;
    case kind::Clients:
        text("取引先名");
        addSingles(def, {"地域係数Z", "地盤種別", "租度区分", "風速Vo"});
        single("区分CD");  // the one table whose 区分CD is a Single
        break;
    case kind::Joints:
        text("摘要");
        addSingles(def, {"fCPL_t1", "fCPL_B1", "fCPL_t2", "fCPL_B2"});
        addIntegers(def, {"fBLT_径", "fBLT_列", "fBLT_本"});
        addSingles(def, {"fBLT_p", "fBLT_e", "fBLT_g1", "fBLT_g2", "wCPL_t"});
        addIntegers(def, {"wBLT_径", "wBLT_列", "wBLT_本"});
        addSingles(def, {"wBLT_p1", "wBLT_p2", "wBLT_e1", "wBLT_e2"});
        integer("区分CD");
        break;
    case kind::PinJoints:
        text("摘要");
        single("GPL_t");
        addIntegers(def, {"BLT_径", "BLT_本"});
        addSingles(def, {"BLT_P", "BLT_e1", "BLT_e2"});
        integer("区分CD");
        break;
    case kind::RigidJoints:
        text("摘要");
        addSingles(def, {"GPL_t", "GPL_B", "GPL_L", "GPL_F", "GPL_W", "GPL_S"});
        integer("区分CD");
        break;
    case kind::SteelClasses:
        text("分類名");
        text("記号");
        text("鋼材材種");
        integer("区分CD");
        break;
    case kind::SteelSections:
        integer("分類CD");
        addSingles(def, {"P1", "P2", "P3", "P4", "P5"});
        text("鋼材呼称");
        integer("区分CD");
        break;
    case kind::BuildingParts:
        text("部分名称");
        integer("区分CD");
        break;
    case kind::DeadLoads:
        integer("分類CD");
        text("種別");
        single("重量");
        text("補助");
        text("備考");
        integer("区分CD");
        break;
    default: break;
    }
    integer("順");
    if (kind != kind::SteelSections && kind != kind::DeadLoads)
        def.AddIndex(QStringLiteral("No"), {QStringLiteral("No")}, true);
    return def;
}

}  // namespace dravelin
