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

// A number whose text does not read back as that very number: an infinity (the text "inf" is no number),
// or a whole number with more digits than a Double keeps.
bool TextDoesNotCarry(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Double)
        return !std::isfinite(stored.toDouble());
    if (stored.typeId() == QMetaType::LongLong)
        return static_cast<qlonglong>(static_cast<double>(stored.toLongLong())) != stored.toLongLong();
    return false;
}

// A field of the current record as a cell: what its type cannot hold (a number beyond the field's range, a
// fraction in a whole-number field, a text in a number column, as a file written elsewhere may have them)
// shows as stored, exactly, so that the grid writes it back unchanged and the report can name it.
QString StoredCellText(const platform::dao::Recordset& rs, const QString& field, const QVariant& stored)
{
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
    case QMetaType::Float: return text::CStrRoundTrip(value.toFloat());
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
    std::set<std::pair<int, int>> keptCells;  // row index, column
    for (; !sorted.Eof(); sorted.MoveNext()) {
        QStringList cells;
        cells.reserve(fields.size());
        for (const QString& field : fields) {
            const QVariant stored = sorted.StoredValue(field);
            cells << StoredCellText(sorted, field, stored);
            if (TextDoesNotCarry(stored)) {
                const int column = static_cast<int>(cells.size());
                grid.stored_.Keep(column, cells.last(), stored);
                keptCells.emplace(static_cast<int>(grid.rows_.size()), column);
            }
        }
        grid.rows_.push_back(cells);
    }
    // Rare: only a file written elsewhere holds such values. Another cell of the column may show the same
    // text for what it carries itself.
    if (!keptCells.empty()) {
        for (std::size_t row = 0; row < grid.rows_.size(); ++row)
            for (int column = 1; column <= static_cast<int>(fields.size()); ++column)
                if (keptCells.count({static_cast<int>(row), column}) == 0)
                    grid.stored_.Shown(column, grid.rows_[row][column - 1]);
    }
    return grid;
}

void StoredCellValues::Keep(int column, const QString& text, const QVariant& stored)
{
    const auto key = std::make_pair(column, text);
    const auto [it, added] = kept_.emplace(key, stored);
    if (!added && it->second != stored)
        ambiguous_.insert(key);
}

void StoredCellValues::Shown(int column, const QString& text)
{
    const auto key = std::make_pair(column, text);
    if (kept_.count(key) != 0)
        ambiguous_.insert(key);
}

std::optional<QVariant> StoredCellValues::Find(int column, const QString& text) const
{
    const auto key = std::make_pair(column, text);
    const auto it = kept_.find(key);
    if (it == kept_.end() || ambiguous_.count(key) != 0)
        return std::nullopt;
    return it->second;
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
