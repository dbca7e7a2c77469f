#include "report/three_case_project.h"

#include <QDate>
#include <stdexcept>

#include "platform/dao/database.h"
#include "prg/startup/schema_reader.h"

namespace quorvel::test {
namespace {

// Fields the cases share: bolt steel of 235 N/mm² (long-term 235 / 1.5), no rib plates.
// clang-format off
QVariantMap Common()
{
    return {
        {"Rib", 0},       {"Ribt", 0},      {"Ribb", 0},      {"Ribh", 0},     {"RibS", 0},
        {"Abe", 205},     {"ABFt", 235},    {"ABLFt", 156.6}, {"ABSFt", 235},
    };
}

}  // namespace

QList<QVariantMap> ThreeCases()
{
    // An H column with its bolts 50 mm inside the plate's edge. dcx and dcy are the column's half depths,
    // as the input panel writes them, in every case of both projects.
    const QVariantMap hColumn = With(Common(), {
        {"適用", "X1-Y1 通り 柱脚 C1"}, {"ptn", 1},
        {"Dx", 400}, {"Dy", 200}, {"t1", 8}, {"t2", 13}, {"r", 16}, {"材種No", 1}, {"材種名", "SN490"},
        {"Bx", 600}, {"By", 400}, {"t", 36}, {"dcx", 200}, {"dcy", 100}, {"dtx", 250}, {"dty", 150},
        {"φ", 20}, {"ntx", 2}, {"nty", 2}, {"lb", 400},
        {"NL", 300}, {"NEx", 100}, {"NEy", 50}, {"Mpx", 80}, {"Mpy", 20}, {"Qdx", 60}, {"Qdy", 15},
        {"BPFt", 325}, {"BPLFt", 216.6}, {"BPSFt", 325}, {"BPLFs", 125}, {"BPSFs", 187.6},
        {"cFc", 21}, {"LcFc", 7}, {"ScFc", 14}, {"方針", 1},
    });
    // A box column whose seismic axial force exceeds the long-term one: the base is pulled (NG).
    const QVariantMap boxColumn = With(Common(), {
        {"適用", "X2-Y1 通り 柱脚 C2"}, {"ptn", 7},
        {"Dx", 300}, {"Dy", 300}, {"t1", 12}, {"t2", 0}, {"r", 30}, {"材種No", 2}, {"材種名", "BCR295"},
        {"Bx", 550}, {"By", 550}, {"t", 40}, {"dcx", 150}, {"dcy", 150}, {"dtx", 200}, {"dty", 200},
        {"φ", 24}, {"ntx", 2}, {"nty", 2}, {"lb", 480},
        {"NL", 100}, {"NEx", 150}, {"NEy", 150}, {"Mpx", 120.5}, {"Mpy", 120.5}, {"Qdx", 45}, {"Qdy", 45},
        {"BPFt", 325}, {"BPLFt", 216.6}, {"BPSFt", 325}, {"BPLFs", 125}, {"BPSFs", 187.6},
        {"cFc", 24}, {"LcFc", 8}, {"ScFc", 16}, {"方針", 2},
    });
    // A box column set diagonally, without a corner radius and without shear (the zero-load question).
    const QVariantMap diagonalColumn = With(Common(), {
        {"適用", "X3-Y2 通り 柱脚 C3"}, {"ptn", 11},
        {"Dx", 250}, {"Dy", 250}, {"t1", 9}, {"t2", 0}, {"r", 0}, {"材種No", 5}, {"材種名", "STKR400"},
        {"Bx", 500}, {"By", 500}, {"t", 32}, {"dcx", 125}, {"dcy", 125}, {"dtx", 150}, {"dty", 150},
        {"φ", 22}, {"ntx", 2}, {"nty", 2}, {"lb", 440},
        {"NL", 200}, {"NEx", 50}, {"NEy", 50}, {"Mpx", 40}, {"Mpy", 40}, {"Qdx", 0}, {"Qdy", 0},
        {"BPFt", 235}, {"BPLFt", 156.6}, {"BPSFt", 235}, {"BPLFs", 90.4}, {"BPSFs", 135.6},
        {"cFc", 21}, {"LcFc", 7}, {"ScFc", 14}, {"方針", 3},
    });
    return {hColumn, boxColumn, diagonalColumn};
}

QList<QVariantMap> MorePatternCases()
{
    // A steel pipe on a circular plate with eight bolts on a circle 50 mm outside the pipe.
    const QVariantMap roundColumn = With(Common(), {
        {"適用", "X4-Y2 通り 柱脚 C4"}, {"ptn", 10},
        {"Dx", 318.5}, {"Dy", 10.3}, {"t1", 0}, {"t2", 0}, {"r", 0}, {"材種No", 5}, {"材種名", "STKR400"},
        {"Bx", 600}, {"By", 50}, {"t", 32}, {"dcx", 159.25}, {"dcy", 5.15}, {"dtx", 0}, {"dty", 0},
        {"φ", 24}, {"ntx", 8}, {"nty", 0}, {"lb", 480},
        {"NL", 400}, {"NEx", 100}, {"NEy", 100}, {"Mpx", 60}, {"Mpy", 60}, {"Qdx", 40}, {"Qdy", 40},
        {"BPFt", 235}, {"BPLFt", 156.6}, {"BPSFt", 235}, {"BPLFs", 90.4}, {"BPSFs", 135.6},
        {"cFc", 24}, {"LcFc", 8}, {"ScFc", 16}, {"方針", 1},
    });
    // An H column with four rib plates, bolts in tension under a large moment.
    const QVariantMap ribbedColumn = With(Common(), {
        {"適用", "X5-Y3 通り 柱脚 C5"}, {"ptn", 4},
        {"Dx", 350}, {"Dy", 175}, {"t1", 7}, {"t2", 11}, {"r", 14}, {"材種No", 0}, {"材種名", "SN400"},
        {"Bx", 650}, {"By", 400}, {"t", 36}, {"dcx", 175}, {"dcy", 87.5}, {"dtx", 250}, {"dty", 150},
        {"φ", 24}, {"ntx", 3}, {"nty", 2}, {"lb", 500},
        {"Rib", 4}, {"Ribt", 12}, {"Ribb", 100}, {"Ribh", 250}, {"RibS", 7},
        {"NL", 150}, {"NEx", 50}, {"NEy", 30}, {"Mpx", 60}, {"Mpy", 20}, {"Qdx", 50}, {"Qdy", 20},
        {"BPFt", 325}, {"BPLFt", 216.6}, {"BPSFt", 325}, {"BPLFs", 125}, {"BPSFs", 187.6},
        {"cFc", 21}, {"LcFc", 7}, {"ScFc", 14}, {"方針", 2},
    });
    // A box column with one tension bolt per side: the plate beyond the column is a cantilever.
    const QVariantMap cantileverColumn = With(Common(), {
        {"適用", "X6-Y3 通り 柱脚 C6"}, {"ptn", 5},
        {"Dx", 300}, {"Dy", 300}, {"t1", 12}, {"t2", 0}, {"r", 30}, {"材種No", 3}, {"材種名", "BCP325"},
        {"Bx", 500}, {"By", 500}, {"t", 28}, {"dcx", 150}, {"dcy", 150}, {"dtx", 200}, {"dty", 200},
        {"φ", 24}, {"ntx", 2}, {"nty", 2}, {"lb", 480},
        {"NL", 250}, {"NEx", 80}, {"NEy", 80}, {"Mpx", 70}, {"Mpy", 70}, {"Qdx", 40}, {"Qdy", 40},
        {"BPFt", 325}, {"BPLFt", 216.6}, {"BPSFt", 325}, {"BPLFs", 125}, {"BPSFs", 187.6},
        {"cFc", 24}, {"LcFc", 8}, {"ScFc", 16}, {"方針", 1},
    });
    // An H column whose design load stays within the kern, while the doubled stresses of policy 3 put
    // the bolts in tension.
    const QVariantMap kernColumn = With(Common(), {
        {"適用", "X7-Y3 通り 柱脚 C7"}, {"ptn", 3},
        {"Dx", 300}, {"Dy", 300}, {"t1", 10}, {"t2", 15}, {"r", 18}, {"材種No", 0}, {"材種名", "SN400"},
        {"Bx", 500}, {"By", 500}, {"t", 32}, {"dcx", 150}, {"dcy", 150}, {"dtx", 170}, {"dty", 170},
        {"φ", 22}, {"ntx", 2}, {"nty", 2}, {"lb", 400},
        {"NL", 800}, {"NEx", 200}, {"NEy", 200}, {"Mpx", 40}, {"Mpy", 40}, {"Qdx", 50}, {"Qdy", 50},
        {"BPFt", 235}, {"BPLFt", 156.6}, {"BPSFt", 235}, {"BPLFs", 90.4}, {"BPSFs", 135.6},
        {"cFc", 21}, {"LcFc", 7}, {"ScFc", 14}, {"方針", 3},
    });
    // A box column with one tension bolt, partly compressed without bolt tension; policy 2 with a
    // plastic moment reduced for the axial force.
    const QVariantMap partialColumn = With(Common(), {
        {"適用", "X8-Y3 通り 柱脚 C8"}, {"ptn", 6},
        {"Dx", 250}, {"Dy", 250}, {"t1", 9}, {"t2", 0}, {"r", 0}, {"材種No", 3}, {"材種名", "BCP235"},
        {"Bx", 450}, {"By", 450}, {"t", 28}, {"dcx", 125}, {"dcy", 125}, {"dtx", 150}, {"dty", 150},
        {"φ", 20}, {"ntx", 2}, {"nty", 2}, {"lb", 400},
        {"NL", 500}, {"NEx", 100}, {"NEy", 100}, {"Mpx", 36}, {"Mpy", 36}, {"Qdx", 30}, {"Qdy", 30},
        {"BPFt", 235}, {"BPLFt", 156.6}, {"BPSFt", 235}, {"BPLFs", 90.4}, {"BPSFs", 135.6},
        {"cFc", 21}, {"LcFc", 7}, {"ScFc", 14}, {"方針", 2},
    });
    return {roundColumn, ribbedColumn, cantileverColumn, kernColumn, partialColumn};
}
// clang-format on

void WriteCaseProject(const QString& path, const QByteArray& schemaBytes, const QList<QVariantMap>& cases)
{
    const SchemaReadResult schema = ReadSchemaBytes(schemaBytes);
    if (!schema.ok() || schema.tables.isEmpty())
        throw std::runtime_error("the schema file cannot be read");
    platform::dao::Database db = platform::dao::Database::Create(path);
    for (const platform::dao::TableDef& table : schema.tables)
        db.AppendTableDef(table);

    platform::dao::Recordset header = db.OpenRecordset(QStringLiteral("基本データ"));
    header.AddNew();
    header.SetValue(QStringLiteral("工事名"), QStringLiteral("柱脚検討 テスト工事"));
    header.SetValue(QStringLiteral("設計者"), QStringLiteral("設計 太郎"));
    header.SetValue(QStringLiteral("作成日"), QDate(2008, 3, 17));
    header.SetValue(QStringLiteral("更新日"), QDate(2008, 3, 17));
    header.SetValue(QStringLiteral("メモ"), QString());
    header.SetValue(QStringLiteral("崩壊時印刷"), 1);
    header.Update();

    // One transaction: a project of hundreds of generated cases is written in a moment.
    db.BeginTrans();
    platform::dao::Recordset table = db.OpenRecordset(QStringLiteral("回転剛性"));
    int row = 0;
    for (const QVariantMap& c : cases) {
        ++row;
        table.AddNew();
        table.SetValue(QStringLiteral("No"), row);
        table.SetValue(QStringLiteral("順"), row);
        for (auto it = c.begin(); it != c.end(); ++it)
            table.SetValue(it.key(), it.value());
        table.Update();
    }
    db.CommitTrans();
    db.Close();
}

}  // namespace quorvel::test
