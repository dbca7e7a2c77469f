// What a save of the maintenance grid reads before it writes anything. The list of rows ends at the first
// row whose No is blank; above it each No must be a positive whole number and each number cell wholly a
// number, so that nothing typed is stored as 0, and no row is dropped, because of what a cell holds.
// Full-width digits, signs and points (what a Japanese input method types) read as half-width ones.
#pragma once

#include "Dll_Utility/master_grid_columns.h"

#include <QString>

#include <functional>
#include <optional>

namespace dravelin {

enum class CellFault {
    None,
    NotPositiveWholeNumber,  // the No
    NotANumber,
    Blank,  // a number handed to its field as typed, which has no value for a blank
};

struct SaveCheck {
    CellFault Fault = CellFault::None;
    int Row = 0;  // the refused cell
    int Col = 0;
    int EndRow = 0;    // the row whose blank No ends the list; 0 when the list runs to the last row
    int LostRows = 0;  // rows from EndRow down that hold something: the save leaves them out
};

// Rows 1..lastRow through cell(row, col); columns as the grid shows them, No first. A row whose
// flagColumn holds 99 is a shipped row: it is never written, so only its No is read.
SaveCheck CheckRowsToSave(const std::function<QString(int row, int col)>& cell, int lastRow, int flagColumn,
                          const QList<MasterColumn>& columns);

// A cell holding nothing but blanks (half- or full-width).
bool IsBlankCell(const QString& text);
// The number of a number cell: 0 when blank, nothing when it holds anything but a number.
std::optional<double> CellNumber(const QString& text);
// A row's No: a positive whole number, nothing otherwise.
std::optional<double> RowNumber(const QString& text);

}  // namespace dravelin
