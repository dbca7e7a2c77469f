#include "Dll_Utility/master_grid_columns.h"

#include "Dll_Utility/steel_catalogue.h"

namespace dravelin {

namespace {

constexpr int kLeft = 0;
constexpr int kCentre = 4;

MasterColumn NoColumn(int width = 480) { return {QStringLiteral("No"), kCentre, width, SaveAs::Number}; }

// Centred number columns of one width.
void AddNumbers(QList<MasterColumn>& columns, const QStringList& names, int width)
{
    for (const QString& name : names)
        columns.append({name, kCentre, width, SaveAs::Number});
}

}  // namespace

QList<MasterColumn> MasterDataColumns(int kind, int classNo)
{
    QList<MasterColumn> columns;
    switch (kind) {
    case kind::LiveLoads:
        columns = {NoColumn(), {QStringLiteral("室の種類"), kLeft, 3500}};
        AddNumbers(columns, {QStringLiteral("床スラブ用"), QStringLiteral("ラーメン用"), QStringLiteral("地震用")},
                   1100);
        break;
    case kind::Clients:
        columns = {NoColumn(), {QStringLiteral("取引先名"), kLeft, 4000}};
        AddNumbers(columns, {QStringLiteral("地域係数Z")}, 1000);
        // These three go to their number fields as typed text, so the database judges them.
        for (const QString& name : {QStringLiteral("地盤種別"), QStringLiteral("租度区分"), QStringLiteral("風速Vo")})
            columns.append({name, kCentre, 1000, SaveAs::TextToNumber});
        break;
    case kind::Joints:
        columns = {NoColumn(), {QStringLiteral("摘要"), kLeft, 3200}};
        AddNumbers(
            columns,
            {QStringLiteral("fCPL_t1"), QStringLiteral("fCPL_B1"), QStringLiteral("fCPL_t2"), QStringLiteral("fCPL_B2"),
             QStringLiteral("fBLT_径"), QStringLiteral("fBLT_列"), QStringLiteral("fBLT_本"), QStringLiteral("fBLT_p"),
             QStringLiteral("fBLT_e"), QStringLiteral("fBLT_g1"), QStringLiteral("fBLT_g2"), QStringLiteral("wCPL_t"),
             QStringLiteral("wBLT_径"), QStringLiteral("wBLT_列"), QStringLiteral("wBLT_本"), QStringLiteral("wBLT_p1"),
             QStringLiteral("wBLT_p2"), QStringLiteral("wBLT_e1"), QStringLiteral("wBLT_e2")},
            850);
        break;
    case kind::PinJoints:
        columns = {NoColumn(), {QStringLiteral("摘要"), kLeft, 3200}};
        AddNumbers(columns,
                   {QStringLiteral("GPL_t"), QStringLiteral("BLT_径"), QStringLiteral("BLT_本"),
                    QStringLiteral("BLT_P"), QStringLiteral("BLT_e1"), QStringLiteral("BLT_e2")},
                   850);
        break;
    case kind::RigidJoints:
        columns = {NoColumn(), {QStringLiteral("摘要"), kLeft, 3200}};
        AddNumbers(columns,
                   {QStringLiteral("GPL_t"), QStringLiteral("GPL_B"), QStringLiteral("GPL_L"), QStringLiteral("GPL_F"),
                    QStringLiteral("GPL_W"), QStringLiteral("GPL_S")},
                   850);
        break;
    case kind::SteelClasses:
        columns = {NoColumn(),
                   {QStringLiteral("分類名"), kLeft, 3800},
                   {QStringLiteral("記号"), kCentre, 800},
                   {QStringLiteral("鋼材材種"), kLeft, 1500}};
        break;
    case kind::SteelSections: {
        columns = {NoColumn(520)};
        const int n = SteelDimensionCount(classNo);
        for (int p = 1; p <= n; ++p)
            columns.append({QStringLiteral("P%1").arg(p), kCentre, 750, SaveAs::Number});
        // The designation follows from the dimensions, so it is not typed.
        columns.append({QStringLiteral("鋼材呼称"), kLeft, 3000, SaveAs::Designation, false});
        break;
    }
    case kind::BuildingParts: columns = {NoColumn(), {QStringLiteral("部分名称"), kLeft, 3800}}; break;
    case kind::DeadLoads:
        columns = {NoColumn(),
                   {QStringLiteral("種別"), kLeft, 5000},
                   {QStringLiteral("重量"), kCentre, 650, SaveAs::Number},
                   {QStringLiteral("補助"), kCentre, 650, SaveAs::TrimOrBlank},
                   {QStringLiteral("備考"), kLeft, 3600, SaveAs::TrimOrBlank}};
        break;
    default: break;
    }
    return columns;
}

}  // namespace dravelin
