// Editing the grid through the editor boxes laid over its cells: opening and committing them, Enter and
// the arrow keys, a mouse press on a cell, scrolling, and swapping a row with its neighbour.
#include "Dll_Utility/master_maintenance_form.h"

#include "Dll_Utility/overlay_text_box.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/twips.h"
#include "platform/forms/up_down.h"
#include "platform/forms/vb_keys.h"
#include "platform/text/trim.h"

#include <QComboBox>
#include <QLineEdit>

namespace dravelin {

using namespace platform::forms;
using platform::text::Trim;

namespace {

// The text shown in a list editor for an empty cell.
const QString kNoChoice = QStringLiteral("(なし)");

}  // namespace

OverlayTextBox& MasterMaintenanceForm::CurrentTextEditor() const { return TextTwin == 0 ? *Text_dummy0 : *Text_dummy1; }

QComboBox& MasterMaintenanceForm::CurrentListEditor() const { return ListTwin == 0 ? *Combo_dummy0 : *Combo_dummy1; }

bool MasterMaintenanceForm::IsListColumn(int col) const { return ColumnKinds.contains(col); }

void MasterMaintenanceForm::SelectText(QLineEdit& editor)
{
    CellGrid& grid = *MSFlexGrid1;
    const int code = MasterColAlign.value(grid.Col(), 0);
    const int alignment = code == 4 ? 2 : code;  // the box's own codes: 0 left, 1 right, 2 centre
    editor.setText(Trim(grid.Clip()));
    editor.setAlignment(alignment == 2   ? Qt::AlignHCenter | Qt::AlignVCenter
                        : alignment == 1 ? Qt::AlignRight | Qt::AlignVCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
    const int left = TwipsLeft(grid) + grid.CellLeft();
    const int top = TwipsTop(grid) + grid.CellTop();
    MoveTwips(editor, left, top, grid.CellWidth(), grid.CellHeight());
    editor.show();
    editor.raise();
    editor.setFocus();
    editor.setSelection(0, static_cast<int>(editor.text().size()));
}

void MasterMaintenanceForm::ShowComboEditor(QComboBox& editor)
{
    CellGrid& grid = *MSFlexGrid1;
    const QString text = Trim(grid.Clip());
    const int found = text.isEmpty() ? 0 : editor.findText(text, Qt::MatchExactly);
    SetTwipsLeft(editor, TwipsLeft(grid) + grid.CellLeft());
    SetTwipsTop(editor, TwipsTop(grid) + grid.CellTop());
    SetTwipsWidth(editor, grid.CellWidth());
    editor.setCurrentIndex(found);
    editor.show();
    editor.raise();
    editor.setFocus();
}

void MasterMaintenanceForm::次の入力枠表示(int col, int row)
{
    MSFlexGrid1->SetRow(row);
    MSFlexGrid1->SetCol(col);
    if (IsListColumn(col)) {
        ListTwin = static_cast<std::int16_t>(1 - ListTwin);
        ShowComboEditor(CurrentListEditor());
    } else {
        TextTwin = static_cast<std::int16_t>(1 - TextTwin);
        SelectText(CurrentTextEditor());
    }
    CurCol = static_cast<std::int16_t>(col);
    CurRow = static_cast<std::int16_t>(row);
}

void MasterMaintenanceForm::入力値の確定処理(int col, int row)
{
    // No cell opened yet, or the header cell the column set-up parks the editor on: nothing to commit.
    if (col < 1 || row < 1 || col >= MSFlexGrid1->Cols() || row >= MSFlexGrid1->Rows())
        return;
    CellGrid& grid = *MSFlexGrid1;
    grid.SetRow(row);
    grid.SetCol(col);
    if (IsListColumn(col)) {
        QComboBox& editor = CurrentListEditor();
        const QString text = editor.currentText();
        grid.SetClip(text == kNoChoice ? QString() : text);
        editor.hide();
        return;
    }
    OverlayTextBox& editor = CurrentTextEditor();
    const QString before = grid.Clip();
    grid.SetClip(editor.text());
    editor.hide();
    ClearStaleDesignation(col, row, before);
}

void MasterMaintenanceForm::ClearStaleDesignation(int col, int row, const QString& before)
{
    // A designation is built from the dimensions when its cell is empty; one that no longer matches
    // its changed dimensions is dropped so that the save builds it afresh.
    if (MasterKind != kind::SteelSections || col < 2 || col > LastEditColumn)
        return;
    if (Trim(before) == Trim(MSFlexGrid1->TextMatrix(row, col)))
        return;
    MSFlexGrid1->SetTextMatrix(row, LastEditColumn + 1, QString());
}

void MasterMaintenanceForm::MSFlexGrid1を最初の入力状態にする(int col, int row)
{
    ListTwin = 1;
    TextTwin = 0;
    CurCol = static_cast<std::int16_t>(col > 0 ? col : FirstEditColumn);
    CurRow = static_cast<std::int16_t>(row >= 1 ? row : TopLimit);
    NextCol = CurCol;
    NextRow = CurRow;
    Text_dummy1->hide();
    MSFlexGrid1->SetRow(CurRow);
    MSFlexGrid1->SetCol(CurCol);
    SelectText(*Text_dummy0);
}

void MasterMaintenanceForm::ShowFromTheFirstRow()
{
    CellGrid& grid = *MSFlexGrid1;
    // Parked first, so that the scroll below opens no box on the cell of the table shown before.
    NextCol = -1;
    NextRow = -1;
    Text_dummy0->hide();
    Text_dummy1->hide();
    grid.SetTopRow(1);
    if (grid.RowIsWhollyVisible(TopLimit)) {
        MSFlexGrid1を最初の入力状態にする(FirstEditColumn, TopLimit);
        return;
    }
    // The first free row lies below the view: its box opens when the user scrolls to it, clicks, presses a key
    // or types. The box holds the cell's text meanwhile, so that committing it changes nothing.
    ListTwin = 1;
    TextTwin = 0;
    CurCol = FirstEditColumn;
    CurRow = TopLimit;
    NextCol = CurCol;
    NextRow = CurRow;
    grid.SetRow(CurRow);
    grid.SetCol(CurCol);
    Text_dummy0->setText(Trim(grid.Clip()));
    grid.setFocus();
}

void MasterMaintenanceForm::Text_dummy_KeyDown(int keyCode, int)
{
    const EditArea area{GridRows, TopLimit, FirstEditColumn, LastEditColumn};
    const KeyMove move = NextCellForKey(keyCode, CurCol, CurRow, area, KeySettings);
    KeyMoved = move.KeyMoved ? 1 : 0;
    if (move.KeyMoved) {
        NextCol = move.NextCol;
        NextRow = move.NextRow;
        if (CurCol == -1 || CurRow == -1) {
            MSFlexGrid1->SetRow(NextRow);
            MSFlexGrid1->SetCol(NextCol);
        }
        if (move.Recount)
            有効データ行数を得る(ValidRows);
        入力値の確定処理(CurCol, CurRow);
        次の入力枠表示(NextCol, NextRow);
    }
    ShowDataCount();
}

// The grid's own keys would move its highlight away from the cell the box belongs to, and typing would go
// nowhere: the keys move the box as they do in the box, and typing opens it on its cell.
void MasterMaintenanceForm::MSFlexGrid1_KeyDown(int& keyCode, int shift)
{
    switch (keyCode) {
    case vbKeyReturn:
    case vbKeyLeft:
    case vbKeyUp:
    case vbKeyRight:
    case vbKeyDown: {
        const int key = keyCode;
        keyCode = 0;  // swallowed before the move, which may fail
        Text_dummy_KeyDown(key, shift);
        break;
    }
    case vbKeyPageUp:
    case vbKeyPageDown:
    case vbKeyHome:
    case vbKeyEnd: keyCode = 0; break;
    default: break;
    }
}

void MasterMaintenanceForm::MSFlexGrid1_KeyPress(int& keyAscii)
{
    if (keyAscii < vbKeySpace || keyAscii == 127)
        return;  // control keys type nothing
    const QString typed(QChar(static_cast<char16_t>(keyAscii)));
    keyAscii = 0;
    TypeIntoTheBox(typed);
}

void MasterMaintenanceForm::TypeIntoTheBox(const QString& typed)
{
    // The box opens with the cell's text selected, so the typing replaces it as in a box opened by a move.
    MSFlexGrid1を最初の入力状態にする(CurCol, CurRow);
    CurrentTextEditor().insert(typed);
}

void MasterMaintenanceForm::MSFlexGrid1_MouseDown()
{
    const int col = MSFlexGrid1->Col();
    const int row = MSFlexGrid1->Row();
    if (col < FirstEditColumn || col > LastEditColumn || row < TopLimit) {
        m_services.Boxes->Beep();
    } else {
        NextCol = static_cast<std::int16_t>(col);
        NextRow = static_cast<std::int16_t>(row);
    }
    入力値の確定処理(CurCol, CurRow);
    次の入力枠表示(NextCol, NextRow);
}

void MasterMaintenanceForm::MSFlexGrid1_Scroll()
{
    CellGrid& grid = *MSFlexGrid1;
    // Scrolling while the grid is rebuilt (hidden) or before any cell is open moves no editor.
    if (!grid.isVisible() || NextCol < 1 || NextRow < 1 || NextCol >= grid.Cols() || NextRow >= grid.Rows())
        return;
    const bool inView = grid.ColIsVisible(NextCol) && grid.RowIsVisible(NextRow);
    if (IsListColumn(NextCol)) {
        QComboBox& editor = CurrentListEditor();
        editor.hide();
        grid.setFocus();
        if (inView)
            ShowComboEditor(editor);
        return;
    }
    OverlayTextBox& editor = CurrentTextEditor();
    editor.hide();
    grid.setFocus();
    if (inView)
        SelectText(editor);
}

void MasterMaintenanceForm::UpDown1_Change()
{
    CellGrid& grid = *MSFlexGrid1;
    // The direction is the arrow pressed; the buddy box is reset on every press, refused ones included,
    // so that it never carries a count of earlier presses.
    const int direction = UpDown1->Direction();
    Text1->setText(QStringLiteral("0"));
    int r = grid.Row();
    if (grid.TextMatrix(r, 1).isEmpty()) {
        m_services.Boxes->Beep();
        return;
    }
    入力値の確定処理(CurCol, CurRow);
    SetFGSyoricyuuMode();
    if (direction >= 1) {
        if (r == TopLimit) {
            m_services.Boxes->Beep();
        } else {
            SwapRows(r - 1, r);
            --r;
        }
    } else if (r == grid.Rows() - 1 || grid.TextMatrix(r + 1, 1).isEmpty()) {
        m_services.Boxes->Beep();
    } else {
        SwapRows(r, r + 1);
        ++r;
    }
    FGSyoricyuuModeKaijyo();
    MSFlexGrid1を最初の入力状態にする(FirstEditColumn, r);
}

int MasterMaintenanceForm::DataColumns() const { return FixedFlagColumn(MasterKind, ColumnClass()) - 1; }

void MasterMaintenanceForm::SwapRows(int a, int b)
{
    // The visible columns only: the hidden 区分CD and 順 stay with their row.
    for (int c = 1; c <= DataColumns(); ++c) {
        const QString upper = MSFlexGrid1->TextMatrix(a, c);
        MSFlexGrid1->SetTextMatrix(a, c, MSFlexGrid1->TextMatrix(b, c));
        MSFlexGrid1->SetTextMatrix(b, c, upper);
    }
}

}  // namespace dravelin
