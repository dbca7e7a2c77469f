// Bulk updates of a grid, and the case grid's binding to the case table of the working copy.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "prg/calc/case_table_grid.h"

class QLineEdit;

namespace platform::forms {
class CellGrid;
}

namespace quorvel {

class FlexGridControlModule {
public:
    // Painting and scroll bars are suspended for a bulk update and given back afterwards. The pair does not
    // nest: a second suspension before the matching resume would keep "no scroll bars" as the setting.
    void SetFGSyoricyuuMode(platform::forms::CellGrid& grid);
    void FGSyoricyuuModeKaijyo(platform::forms::CellGrid& grid);

    // Rewrites the case table of the database file with grid rows 1..caseCount, in one transaction.
    // Throws platform::dao::DaoError (the table keeps its old records).
    void SaveGridToTable(platform::forms::CellGrid& grid, const QString& databasePath, const QString& table,
                         int caseCount);

    struct LoadHooks {
        // Called before filling when the table has more cases than the grid has data rows.
        std::function<void(int caseCount)> GrowRows;
        // The steel grade list follows each loaded case's 材種No.
        std::function<void(int gradeIndex)> SelectSteelGrade;
    };
    // Empties the data cells of rows 1..oldCaseCount, then fills the grid from the case table sorted by 順.
    // Returns the new case count. Throws platform::dao::DaoError when the table cannot be opened; the grid is
    // then unchanged.
    int LoadTableToGrid(platform::forms::CellGrid& grid, const QString& databasePath, const QString& table,
                        int oldCaseCount, const LoadHooks& hooks);

    // The cases are gone (a new project): no cell stands for a value of a file any more.
    void ForgetStoredValues() { m_storedValues = StoredCellValues(); }

    // Empties every data cell (columns 1 .. last) of rows first..last; nothing when first > last.
    static void ClearGridRows(platform::forms::CellGrid& grid, int first, int last);

    // Swaps the case in `row` with its neighbour: the one above when the number in the spinner's buddy box
    // is positive, else the one below, never above topLimit nor below the last case (caseCount). The box is
    // read (into `direction`) and reset to "0" unless `row` holds no case. Returns true when the case moved;
    // `row` is then the case's new row. False leaves the grid as it was (the caller beeps).
    bool MoveGridRow(platform::forms::CellGrid& grid, std::int16_t& row, std::int16_t& direction, QLineEdit& buddy,
                     int topLimit, int caseCount);

private:
    int GridScrollBars = 0;
    StoredCellValues m_storedValues;  // of the cases last loaded
};

// Suspends a grid for the life of the object.
class GridBulkUpdate {
public:
    GridBulkUpdate(FlexGridControlModule& module, platform::forms::CellGrid& grid);
    ~GridBulkUpdate();
    GridBulkUpdate(const GridBulkUpdate&) = delete;
    GridBulkUpdate& operator=(const GridBulkUpdate&) = delete;

private:
    FlexGridControlModule& m_module;
    platform::forms::CellGrid& m_grid;
};

}  // namespace quorvel
