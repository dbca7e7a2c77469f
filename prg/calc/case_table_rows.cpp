#include "prg/calc/case_table_rows.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/text/number_text.h"
#include "platform/text/val.h"

#include <QMetaType>

namespace quorvel {

namespace {

using platform::dao::DaoError;
using platform::dao::Recordset;

constexpr std::array<const char16_t*, kCaseLastColumn + 1> kFields{
    u"",     u"適用", u"ptn",  u"Dx",    u"Dy",    u"t1",    u"t2",    u"r",     u"材種No", u"材種名",
    u"Bx",   u"By",   u"t",    u"dcx",   u"dcy",   u"dtx",   u"dty",   u"φ",     u"ntx",    u"nty",
    u"lb",   u"Abe",  u"NL",   u"NEx",   u"NEy",   u"Mpx",   u"Mpy",   u"Qdx",   u"Qdy",    u"Rib",
    u"Ribt", u"Ribb", u"Ribh", u"RibS",  u"ABFt",  u"ABLFt", u"ABSFt", u"BPFt",  u"BPLFt",  u"BPSFt",
    u"BPLFs", u"BPSFs", u"cFc", u"LcFc", u"ScFc",  u"方針"};

// A stored value as the grid shows it: numbers in their plain form, each in its own precision.
QString CellText(const QVariant& value)
{
    namespace text = platform::text;
    switch (value.typeId()) {
    case QMetaType::Float: return text::CStr(value.value<float>());
    case QMetaType::Double: return text::CStr(value.toDouble());
    case QMetaType::Short: return text::CStr(value.value<std::int16_t>());
    case QMetaType::Int: return text::CStr(static_cast<std::int32_t>(value.toInt()));
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return value.toString();
    }
}

}  // namespace

QString CaseFieldOfColumn(int column)
{
    if (column < 1 || column > kCaseLastColumn)
        return {};
    return QString::fromUtf16(kFields[static_cast<std::size_t>(column)]);
}

bool IsTextColumn(int column)
{
    return column == 1 || column == 9;
}

std::vector<CaseCells> ReadCaseTableRows(platform::dao::Database& db, const QString& table)
{
    Recordset rs = db.OpenRecordset(table);
    if (rs.Bof() && rs.Eof())
        return {};
    rs.SetSort(QStringLiteral("順 ASC"));
    Recordset sorted = rs.OpenRecordset();
    const int count = sorted.RecordCount();

    std::vector<CaseCells> rows(static_cast<std::size_t>(count));
    // From here a field that cannot be read only leaves its cell empty.
    for (CaseCells& cells : rows) {
        for (int col = 1; col <= kCaseLastColumn; ++col) {
            try {
                const QVariant value = sorted.Value(CaseFieldOfColumn(col));
                if (!value.isNull())
                    cells[static_cast<std::size_t>(col)] = CellText(value);
            } catch (const DaoError&) {
            }
        }
        try {
            sorted.MoveNext();
        } catch (const DaoError&) {
        }
    }
    return rows;
}

void WriteCaseTableRows(platform::dao::Database& db, int caseCount,
                        const std::function<QString(int row, int column)>& cell, const QString& table)
{
    db.BeginTrans();
    try {
        Recordset rs = db.OpenRecordset(table);
        if (!(rs.Bof() && rs.Eof())) {
            rs.MoveFirst();
            while (!rs.Eof()) {
                rs.Delete();
                rs.MoveNext();
            }
        }
        for (int row = 1; row <= caseCount; ++row) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("No"), row);
            for (int col = 1; col <= kCaseLastColumn; ++col) {
                const QString text = cell(row, col);
                if (IsTextColumn(col))
                    rs.SetValue(CaseFieldOfColumn(col), text);
                else
                    rs.SetValue(CaseFieldOfColumn(col), platform::text::Val(text));
            }
            rs.SetValue(QStringLiteral("順"), row);
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

}  // namespace quorvel
