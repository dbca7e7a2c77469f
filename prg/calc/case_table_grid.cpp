#include "prg/calc/case_table_grid.h"

#include <QLocale>
#include <cmath>

#include "platform/dao/dao_error.h"
#include "platform/dao/field_values.h"
#include "platform/text/number_text.h"
#include "prg/state/case_grid_column.h"

namespace quorvel {

namespace {

bool IsStoredNumber(const QVariant& stored)
{
    return stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Double;
}

// A number as text that reads back as the very same number.
QString ExactNumberText(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::LongLong)
        return QString::number(stored.toLongLong());
    return QString::number(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
}

// A field of the current record as a cell: what its type cannot hold (a number beyond the field's range, a
// fraction in a whole-number field, a text in a number column, as a file written elsewhere may have them)
// shows as stored, exactly, so that the grid writes it back unchanged and the report can name it.
QString StoredCellText(const platform::dao::Recordset& rs, const QString& field)
{
    const QVariant stored = rs.StoredValue(field);
    if (IsStoredNumber(stored) && !platform::dao::KeptNumber(stored.toDouble(), TableFieldType(rs, field)))
        return ExactNumberText(stored);
    QVariant value;
    try {
        value = rs.Value(field);
    } catch (const platform::dao::DaoError&) {
        return CaseCellText(stored);
    }
    if (value.isNull() && stored.typeId() == QMetaType::QString)
        return stored.toString();
    return CaseCellText(value);
}

}  // namespace

const QStringList& CaseGridFields()
{
    static const QStringList fields = {
        QStringLiteral("適用"),   QStringLiteral("ptn"),   QStringLiteral("Dx"),    QStringLiteral("Dy"),
        QStringLiteral("t1"),     QStringLiteral("t2"),    QStringLiteral("r"),     QStringLiteral("材種No"),
        QStringLiteral("材種名"), QStringLiteral("Bx"),    QStringLiteral("By"),    QStringLiteral("t"),
        QStringLiteral("dcx"),    QStringLiteral("dcy"),   QStringLiteral("dtx"),   QStringLiteral("dty"),
        QStringLiteral("φ"),      QStringLiteral("ntx"),   QStringLiteral("nty"),   QStringLiteral("lb"),
        QStringLiteral("Abe"),    QStringLiteral("NL"),    QStringLiteral("NEx"),   QStringLiteral("NEy"),
        QStringLiteral("Mpx"),    QStringLiteral("Mpy"),   QStringLiteral("Qdx"),   QStringLiteral("Qdy"),
        QStringLiteral("Rib"),    QStringLiteral("Ribt"),  QStringLiteral("Ribb"),  QStringLiteral("Ribh"),
        QStringLiteral("RibS"),   QStringLiteral("ABFt"),  QStringLiteral("ABLFt"), QStringLiteral("ABSFt"),
        QStringLiteral("BPFt"),   QStringLiteral("BPLFt"), QStringLiteral("BPSFt"), QStringLiteral("BPLFs"),
        QStringLiteral("BPSFs"),  QStringLiteral("cFc"),   QStringLiteral("LcFc"),  QStringLiteral("ScFc"),
        QStringLiteral("方針"),
    };
    return fields;
}

platform::dao::FieldType CaseFieldType(const QString& field)
{
    using platform::dao::FieldType;
    if (field == u"適用" || field == u"材種名")
        return FieldType::Text;
    if (field == u"ptn" || field == u"材種No" || field == u"Rib" || field == u"方針")
        return FieldType::Integer;
    return FieldType::Single;
}

platform::dao::FieldType TableFieldType(const platform::dao::Recordset& rs, const QString& field)
{
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.FieldName(i).compare(field, Qt::CaseInsensitive) == 0)
            return rs.Field(i).Type;
    return CaseFieldType(field);
}

QString CaseCellText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    namespace text = platform::text;
    // A number that is none shows as what it is ("inf", "nan"), never as the 0 that Str would make of it.
    const int type = value.typeId();
    if ((type == QMetaType::Float || type == QMetaType::Double) && !std::isfinite(value.toDouble()))
        return QString::number(value.toDouble());
    switch (value.typeId()) {
    case QMetaType::Float: return text::CStr(value.toFloat());
    case QMetaType::Double: return text::CStr(value.toDouble());
    case QMetaType::Short:
    case QMetaType::Int: return text::CStr(static_cast<std::int32_t>(value.toInt()));
    case QMetaType::LongLong: return text::CStr(value.toDouble());
    default: return value.toString();
    }
}

CaseTableGrid CaseTableGrid::Load(platform::dao::Database& db, const QString& table)
{
    CaseTableGrid grid;
    platform::dao::Recordset all = db.OpenRecordset(table);
    if (all.RecordCount() == 0)
        return grid;
    all.SetSort(QStringLiteral("順 ASC"));
    platform::dao::Recordset sorted = all.OpenRecordset();
    const QStringList& fields = CaseGridFields();
    for (; !sorted.Eof(); sorted.MoveNext()) {
        QStringList cells;
        cells.reserve(fields.size());
        for (const QString& field : fields)
            cells << StoredCellText(sorted, field);
        grid.rows_.push_back(cells);
    }
    return grid;
}

QString CaseTableGrid::TextMatrix(int row, int column) const
{
    if (row < 1 || row > RowCount() || column < 0 || column > CaseGridFields().size())
        return QString();
    if (column == case_column::RowNumber)
        return platform::text::CStr(std::int32_t{row});
    return rows_[static_cast<std::size_t>(row - 1)][column - 1];
}

}  // namespace quorvel
