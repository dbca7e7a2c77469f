// The case grid as the report run reads it: cell texts by row and column.
#pragma once

#include "platform/forms/cell_grid.h"
#include "prg/state/program_state.h"

namespace quorvel {

class CaseGridOnCellGrid : public CaseGridView {
public:
    explicit CaseGridOnCellGrid(const platform::forms::CellGrid& grid) : m_grid(grid) {}
    QString TextMatrix(int row, int column) const override { return m_grid.TextMatrix(row, column); }

private:
    const platform::forms::CellGrid& m_grid;
};

}  // namespace quorvel
