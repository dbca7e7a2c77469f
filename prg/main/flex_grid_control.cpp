#include "prg/main/flex_grid_control.h"

#include "platform/dao/database.h"
#include "platform/forms/cell_grid.h"
#include "platform/text/val.h"
#include "prg/calc/case_table_rows.h"

namespace quorvel {

namespace forms = platform::forms;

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

GridBulkUpdate::~GridBulkUpdate()
{
    m_module.FGSyoricyuuModeKaijyo(m_grid);
}

void FlexGridControlModule::SaveGridToTable(forms::CellGrid& grid, const QString& databasePath, const QString& table,
                                            int caseCount)
{
    platform::dao::Database db = platform::dao::Database::Open(databasePath);
    GridBulkUpdate suspended(*this, grid);
    WriteCaseTableRows(db, caseCount, [&grid](int row, int col) { return grid.TextMatrix(row, col); }, table);
}

int FlexGridControlModule::LoadTableToGrid(forms::CellGrid& grid, const QString& databasePath, const QString& table,
                                           int oldCaseCount, const LoadHooks& hooks)
{
    // The table is read first: a table that cannot be read leaves the grid as it was.
    std::vector<CaseCells> rows;
    {
        platform::dao::Database db = platform::dao::Database::Open(databasePath);
        rows = ReadCaseTableRows(db, table);
    }
    const int count = static_cast<int>(rows.size());
    if (count > grid.Rows() - 1 && hooks.GrowRows)
        hooks.GrowRows(count);

    GridBulkUpdate suspended(*this, grid);
    ClearGridRows(grid, 1, std::min(oldCaseCount, grid.Rows() - 1));
    for (int row = 1; row <= count; ++row) {
        const CaseCells& cells = rows[static_cast<std::size_t>(row - 1)];
        for (int col = 1; col <= kCaseLastColumn && col < grid.Cols(); ++col)
            grid.SetTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
        const QString& grade = cells[8];
        if (!grade.isEmpty() && hooks.SelectSteelGrade)
            hooks.SelectSteelGrade(platform::text::CInt(platform::text::Val(grade)).value_or(-1));
    }
    return count;
}

void FlexGridControlModule::ClearGridRows(forms::CellGrid& grid, int first, int last)
{
    for (int row = first; row <= last; ++row)
        for (int col = 1; col < grid.Cols(); ++col)
            grid.SetTextMatrix(row, col, QString());
}

}  // namespace quorvel
