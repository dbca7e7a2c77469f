// Loading the stored records of the current master (or of its chosen class) into the grid, one record a
// row from row 1, in the columns the set-up defined.
#include "Dll_Utility/master_maintenance_form.h"

#include "platform/forms/cell_grid.h"
#include "platform/text/number_text.h"
#include "platform/text/trim.h"

namespace dravelin {

namespace {

// A field's value as the grid shows it: numbers without a leading blank, a Single with the digits it takes
// to read back as that Single (seven as a rule), so that a save writes back what was stored; text as
// stored. A Null value shows as an empty cell.
QString CellText(const QVariant& value)
{
    using platform::text::CStr;
    switch (value.metaType().id()) {
    case QMetaType::UnknownType: return QString();
    case QMetaType::Short: return CStr(static_cast<std::int16_t>(value.value<short>()));
    case QMetaType::Int: return CStr(static_cast<std::int32_t>(value.toInt()));
    case QMetaType::Float: return platform::text::CStrRoundTrip(value.toFloat());
    case QMetaType::Double: return CStr(value.toDouble());
    default: return value.toString();
    }
}

// 固定荷重M's fields whose failures leave the cell empty; the default data stores Null in them.
bool IsGuardedDeadLoadField(const QString& name)
{
    return name == u"種別" || name == u"重量" || name == u"補助" || name == u"備考";
}

}  // namespace

void MasterMaintenanceForm::LoadMasterIntoGrid()
{
    OpenMaintenanceTable(MasterTableName(MasterKind));
    if (m_rs.Bof() && m_rs.Eof()) {
        FileDataCount = 0;
        CloseMaintenanceTable();
        return;
    }
    m_rs.MoveLast();
    FileDataCount = static_cast<std::int16_t>(m_rs.RecordCount());
    m_rs.SetSort(QStringLiteral("順 asc"));
    m_rs = m_rs.OpenRecordset();
    m_rs.MoveFirst();

    if (IsClassified(MasterKind)) {
        TopLimit = static_cast<std::int16_t>(FixedRowCount(MasterKind, CurrentClass) + 1);
        CloseMaintenanceTable();
        TopLimit入力制限領域灰色化(TopLimit, LastColumn);
        const bool steel = MasterKind == kind::SteelSections;
        if (steel)
            SetFGSyoricyuuMode();
        OpenMaintenanceTable(MasterTableName(MasterKind));
        m_rs.SetFilter(QStringLiteral("分類CD=%1").arg(CurrentClass));
        m_rs = m_rs.OpenRecordset();
        if (m_rs.Bof() && m_rs.Eof()) {
            FileDataCount = 0;
            if (steel)
                FGSyoricyuuModeKaijyo();
            CloseMaintenanceTable();
            return;
        }
        m_rs.MoveLast();
        FileDataCount = static_cast<std::int16_t>(m_rs.RecordCount());
        // The class's records are read in the order they were stored: shipped rows first, then the
        // rows saved after them (the sort set here is never applied, as no recordset is opened from it).
        m_rs.SetSort(QStringLiteral("順 ASC"));
        m_rs.MoveFirst();
        if (!steel)
            SetFGSyoricyuuMode();
    } else {
        SetFGSyoricyuuMode();
    }
    for (int r = 1; r <= FileDataCount && !m_rs.Eof(); ++r) {
        WriteRecordIntoRow(r);
        m_rs.MoveNext();
    }
    FGSyoricyuuModeKaijyo();
    CloseMaintenanceTable();
}

void MasterMaintenanceForm::WriteRecordIntoRow(int row)
{
    const bool deadLoads = MasterKind == kind::DeadLoads;
    for (int c = 1; c <= LastColumn; ++c) {
        const QString& name = MasterColName.at(c);
        if (deadLoads && IsGuardedDeadLoadField(name)) {
            try {
                QString text = CellText(m_rs.Value(name));
                if (name == u"補助" || name == u"備考")
                    text = platform::text::Trim(text);
                MSFlexGrid1->SetTextMatrix(row, c, text);
            } catch (const std::exception&) {
                // The cell stays empty and the record's next field follows.
            }
            continue;
        }
        MSFlexGrid1->SetTextMatrix(row, c, CellText(m_rs.Value(name)));
    }
}

}  // namespace dravelin
