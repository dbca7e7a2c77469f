#include "prg/main/flex_grid_control.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/field_values.h"
#include "platform/dao/recordset.h"
#include "platform/forms/cell_grid.h"
#include "platform/text/typed_number.h"
#include "platform/text/val.h"
#include "prg/calc/case_table_grid.h"
#include "prg/main/case_grid_columns.h"
#include "prg/state/case_grid_column.h"

namespace quorvel {

namespace {

namespace forms = platform::forms;

// 適用 and 材種名 hold text as typed; every other column a number.
bool IsTextColumn(int column) { return column == case_column::適用 || column == case_column::材種名; }

// A number column's cell: its number, 0 for an empty cell. A cell that holds no number, or one its field
// cannot hold (the load shows such a value exactly as stored), came from a file written elsewhere: it goes
// back as it was read, for the report to name.
void WriteNumberCell(platform::dao::Recordset& rs, const QString& field, const QString& text,
                     std::optional<QVariant> storedBehindText)
{
    if (storedBehindText) {
        rs.SetStoredValue(field, *storedBehindText);
        return;
    }
    if (text.trimmed().isEmpty()) {
        rs.SetValue(field, 0.0);
        return;
    }
    const std::optional<double> number = platform::text::ParseTypedNumber(text);
    if (!number)
        rs.SetStoredValue(field, text);
    else if (platform::dao::KeptNumber(*number, TableFieldType(rs, field)))
        rs.SetValue(field, *number);
    else
        rs.SetStoredValue(field, *number);
}

// Replaces every record of the table with grid rows 1..caseCount: No and 順 = the row, text columns as they
// stand, numeric columns as WriteNumberCell writes them. One transaction: a failure (a remark too long for
// its field, a missing table) leaves the table as it was.
void WriteCaseTable(platform::dao::Database& db, const QString& table, const forms::CellGrid& grid, int caseCount,
                    const StoredCellValues& storedValues)
{
    const QStringList& fields = CaseGridFields();
    db.BeginTrans();
    try {
        platform::dao::Recordset rs = db.OpenRecordset(table);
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
            for (int col = case_column::First; col <= case_column::Last; ++col) {
                const QString text = grid.TextMatrix(row, col);
                const QString& field = fields[col - case_column::First];
                if (IsTextColumn(col))
                    rs.SetValue(field, text);
                else
                    WriteNumberCell(rs, field, text, storedValues.Find(col, text));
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

}  // namespace

void FlexGridControlModule::SetFGSyoricyuuMode(forms::CellGrid& grid)
{
    GridScrollBars = grid.ScrollBars();
    grid.SetScrollBars(forms::kScrollNone);
    // Painting stops instead of hiding the grid, so that the focus stays where it is.
    grid.SetRedraw(false);
}

void FlexGridControlModule::FGSyoricyuuModeKaijyo(forms::CellGrid& grid)
{
    if (GridScrollBars >= forms::kScrollNone && GridScrollBars <= forms::kScrollBoth)
        grid.SetScrollBars(GridScrollBars);
    grid.SetRedraw(true);
}

GridBulkUpdate::GridBulkUpdate(FlexGridControlModule& module, forms::CellGrid& grid) : m_module(module), m_grid(grid)
{
    m_module.SetFGSyoricyuuMode(m_grid);
}

GridBulkUpdate::~GridBulkUpdate() { m_module.FGSyoricyuuModeKaijyo(m_grid); }

void FlexGridControlModule::SaveGridToTable(forms::CellGrid& grid, const QString& databasePath, const QString& table,
                                            int caseCount)
{
    platform::dao::Database db = platform::dao::Database::Open(databasePath);
    GridBulkUpdate suspended(*this, grid);
    WriteCaseTable(db, table, grid, caseCount, m_storedValues);
}

int FlexGridControlModule::LoadTableToGrid(forms::CellGrid& grid, const QString& databasePath, const QString& table,
                                           int oldCaseCount, const LoadHooks& hooks)
{
    // The table is read first: a table that cannot be read leaves the grid as it was.
    CaseTableGrid cases;
    {
        platform::dao::Database db = platform::dao::Database::Open(databasePath);
        cases = CaseTableGrid::Load(db, table);
    }
    const int count = cases.RowCount();
    m_storedValues = cases.StoredValues();
    if (count > grid.Rows() - 1 && hooks.GrowRows)
        hooks.GrowRows(count);

    GridBulkUpdate suspended(*this, grid);
    ClearGridRows(grid, 1, std::min(oldCaseCount, grid.Rows() - 1));
    for (int row = 1; row <= count; ++row) {
        for (int col = case_column::First; col <= case_column::Last && col < grid.Cols(); ++col)
            grid.SetTextMatrix(row, col, cases.TextMatrix(row, col));
        const QString grade = cases.TextMatrix(row, case_column::材種No);
        if (!grade.isEmpty() && hooks.SelectSteelGrade)
            hooks.SelectSteelGrade(platform::text::CInt(platform::text::Val(grade)).value_or(-1));
    }
    return count;
}

void FlexGridControlModule::ClearGridRows(forms::CellGrid& grid, int first, int last)
{
    for (int row = first; row <= last; ++row)
        for (int col = case_column::First; col < grid.Cols(); ++col)
            grid.SetTextMatrix(row, col, QString());
}

}  // namespace quorvel
