// The row move of the case grid: the spinner beside the grid swaps the selected case with its neighbour.
#include "prg/main/flex_grid_control.h"

#include "platform/forms/cell_grid.h"
#include "platform/text/val.h"
#include "prg/state/case_grid_column.h"

#include <QLineEdit>

namespace quorvel {

namespace {

void SwapRows(platform::forms::CellGrid& grid, int a, int b)
{
    for (int col = case_column::First; col < grid.Cols(); ++col) {
        const QString kept = grid.TextMatrix(a, col);
        grid.SetTextMatrix(a, col, grid.TextMatrix(b, col));
        grid.SetTextMatrix(b, col, kept);
    }
}

bool HoldsCase(const platform::forms::CellGrid& grid, int row, int caseCount)
{
    // A committed case always has its remark; a row past the cases never holds one for long.
    return row >= 1 && row <= caseCount && row < grid.Rows() && !grid.TextMatrix(row, case_column::適用).isEmpty();
}

}  // namespace

bool FlexGridControlModule::MoveGridRow(platform::forms::CellGrid& grid, std::int16_t& row, std::int16_t& direction,
                                        QLineEdit& buddy, int topLimit, int caseCount)
{
    if (!HoldsCase(grid, row, caseCount))
        return false;
    // Only the sign counts; a number too large for the box's type still says which way.
    const double typed = platform::text::Val(buddy.text());
    direction = platform::text::CInt(typed).value_or(typed > 0 ? 1 : -1);
    buddy.setText(QStringLiteral("0"));

    const int target = direction > 0 ? row - 1 : row + 1;
    const bool possible = direction > 0 ? row > topLimit : row < caseCount && HoldsCase(grid, target, caseCount);
    if (!possible)
        return false;
    GridBulkUpdate suspended(*this, grid);
    SwapRows(grid, row, target);
    row = static_cast<std::int16_t>(target);
    return true;
}

}  // namespace quorvel
