#include "Dll_Utility/grid_key_navigation.h"

#include "platform/forms/vb_keys.h"

namespace dravelin {

using platform::forms::vbKeyDown;
using platform::forms::vbKeyLeft;
using platform::forms::vbKeyReturn;
using platform::forms::vbKeyRight;
using platform::forms::vbKeyUp;

namespace {

KeyMove To(int col, int row, bool recount)
{
    return {true, recount, static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
}

KeyMove Forward(int col, int row, const EditArea& a, const GridKeySettings& s)
{
    if (col != a.LastEditColumn)
        return To(col + 1, row, false);
    switch (s.EnterAtLastColumnMode) {
    case 1:
        if (row != a.BottomRow())
            return To(a.FirstEditColumn, row + 1, true);
        return To(a.FirstEditColumn, s.WrapAtBottom == 1 ? a.TopLimit : row, true);
    case 2: return To(a.FirstEditColumn, row, false);
    default: return To(col, row, false);
    }
}

KeyMove Back(int col, int row, const EditArea& a, const GridKeySettings& s)
{
    if (col != a.FirstEditColumn)
        return To(col - 1, row, false);
    const bool atTop = row == a.TopLimit;
    switch (s.LeftAtFirstColumnMode) {
    case 1:
        if (!atTop)
            return To(a.LastEditColumn, row - 1, true);
        return To(a.LastEditColumn, s.WrapAtTop == 1 ? a.BottomRow() : row, true);
    case 2:  // up a row, staying in the first column
        if (!atTop)
            return To(a.FirstEditColumn, row - 1, true);
        return To(col, s.WrapAtTop == 1 ? a.BottomRow() : row, true);
    case 3: return To(a.LastEditColumn, row, false);
    default: return To(col, row, false);
    }
}

KeyMove Vertical(bool up, int col, int row, const EditArea& a, const GridKeySettings& s)
{
    const int edge = up ? a.TopLimit : a.BottomRow();
    if (row != edge)
        return To(col, up ? row - 1 : row + 1, true);
    const bool wrap = (up ? s.WrapAtTop : s.WrapAtBottom) == 1;
    if (!wrap)
        return To(col, row, true);
    const int wrappedCol = s.ResetColumnOnWrap == 1 ? a.FirstEditColumn : col;
    return To(wrappedCol, up ? a.BottomRow() : a.TopLimit, true);
}

}  // namespace

KeyMove NextCellForKey(int keyCode, std::int16_t curCol, std::int16_t curRow, const EditArea& area,
                       const GridKeySettings& settings)
{
    if (keyCode != vbKeyReturn && keyCode != vbKeyLeft && keyCode != vbKeyUp && keyCode != vbKeyRight &&
        keyCode != vbKeyDown)
        return {false, false, curCol, curRow};
    if (curCol == -1 || curRow == -1)
        return To(area.FirstEditColumn, area.TopLimit, false);
    switch (keyCode) {
    case vbKeyReturn:
    case vbKeyRight: return Forward(curCol, curRow, area, settings);
    case vbKeyLeft: return Back(curCol, curRow, area, settings);
    default: return Vertical(keyCode == vbKeyUp, curCol, curRow, area, settings);
    }
}

}  // namespace dravelin
