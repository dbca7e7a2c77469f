// Where Enter and the arrow keys take the maintenance grid's editor: the next cell from the current one,
// the editable area and the five navigation settings.
#pragma once

#include <cstdint>

namespace dravelin {

// The settings as the key-settings helper gives them; each value selects a behaviour of the table in
// the .cpp, any value it does not name leaves the cell where it is.
struct GridKeySettings {
    std::int16_t LeftAtFirstColumnMode = 0;  // 1: last column of the row above, 2: row above, 3: last column
    std::int16_t EnterAtLastColumnMode = 0;  // 1: first column of the next row, 2: first column of this row
    std::int16_t WrapAtTop = 0;              // 1: from the first editable row on to the bottom row
    std::int16_t WrapAtBottom = 0;           // 1: from the bottom row on to the first editable row
    std::int16_t ResetColumnOnWrap = 0;      // 1: Up and Down that wrap go to the first editable column
};

// The editable area: rows TopLimit .. GridRows - 1, columns FirstEditColumn .. LastEditColumn.
struct EditArea {
    std::int16_t GridRows = 0;
    std::int16_t TopLimit = 1;
    std::int16_t FirstEditColumn = 1;
    std::int16_t LastEditColumn = 1;
    std::int16_t BottomRow() const { return static_cast<std::int16_t>(GridRows - 1); }
};

struct KeyMove {
    bool KeyMoved = false;  // the key is one of the five navigation keys
    bool Recount = false;   // the count of filled rows is to be taken afresh
    std::int16_t NextCol = -1;
    std::int16_t NextRow = -1;
};

// The move for a key code (13 Enter, 37 Left, 38 Up, 39 Right, 40 Down) from (curCol, curRow); -1 in
// either means no cell was opened yet, which sends every navigation key to the area's first cell.
KeyMove NextCellForKey(int keyCode, std::int16_t curCol, std::int16_t curRow, const EditArea& area,
                       const GridKeySettings& settings);

}  // namespace dravelin
