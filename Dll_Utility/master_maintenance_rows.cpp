// The row commands of the 編集 and メンテナンス menus. They change the grid only, and nothing reaches the
// database before a save. Deleting one row closes its filled block up over it; deleting from a row on
// clears every row from it down to the last filled one, filled rows after an empty one included.
#include "Dll_Utility/master_maintenance_form.h"

#include "Dll_Utility/overlay_text_box.h"
#include "platform/forms/cell_grid.h"

#include <algorithm>

namespace dravelin {

using namespace platform::forms;

QList<QStringList> MasterMaintenanceForm::GridToArray(int from, int count, int skipRow, int columns)
{
    SetFGSyoricyuuMode();
    QList<QStringList> copied;
    for (int r = from; r < from + count; ++r) {
        if (r == skipRow)
            continue;
        QStringList row;
        for (int c = 1; c <= columns; ++c)
            row.append(MSFlexGrid1->TextMatrix(r, c));
        copied.append(row);
    }
    FGSyoricyuuModeKaijyo();
    return copied;
}

void MasterMaintenanceForm::ClearGridCells(int from, int to, int columns)
{
    SetFGSyoricyuuMode();
    for (int r = from; r <= to; ++r)
        for (int c = 1; c <= columns; ++c)
            MSFlexGrid1->SetTextMatrix(r, c, QString());
    FGSyoricyuuModeKaijyo();
}

void MasterMaintenanceForm::ArrayToGrid(int from, const QList<QStringList>& rows, int columns)
{
    SetFGSyoricyuuMode();
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 1; c <= columns; ++c)
            MSFlexGrid1->SetTextMatrix(from + i, c, rows.at(i).value(c - 1));
    FGSyoricyuuModeKaijyo();
}

int MasterMaintenanceForm::FirstRowOfBlock(int r) const
{
    while (r > 1 && !MSFlexGrid1->TextMatrix(r - 1, 1).isEmpty())
        --r;
    return r;
}

int MasterMaintenanceForm::LastRowOfBlock(int r) const
{
    while (r + 1 < MSFlexGrid1->Rows() && !MSFlexGrid1->TextMatrix(r + 1, 1).isEmpty())
        ++r;
    return r;
}

int MasterMaintenanceForm::LastFilledRow() const
{
    for (int r = MSFlexGrid1->Rows() - 1; r >= 1; --r)
        if (!MSFlexGrid1->TextMatrix(r, 1).isEmpty())
            return r;
    return 0;
}

void MasterMaintenanceForm::WarnNoDataInRow()
{
    m_services.Boxes->MsgBox(
        QStringLiteral("指定された行にはデータがありません\r\nデータが入力されている行を指定してください"),
        vbOKOnly + vbExclamation, QStringLiteral("警告"));
}

void MasterMaintenanceForm::menu1行クリア_Click()
{
    const int r = MSFlexGrid1->Row();
    if (MSFlexGrid1->TextMatrix(r, 1).isEmpty()) {
        WarnNoDataInRow();
        return;
    }
    if (m_services.Boxes->MsgBox(QStringLiteral("現在のデータ(%1行)を1行削除します。いいですか？").arg(r),
                                 vbYesNo + vbQuestion, QStringLiteral("確認")) != vbYes)
        return;
    入力値の確定処理(CurCol, CurRow);
    // The filled block the row belongs to closes up over it. That is the block counted as valid for
    // a row above the first gap; a row below a gap has a block of its own, which the valid count
    // does not reach, and it must still go.
    const int first = FirstRowOfBlock(r);
    const int last = LastRowOfBlock(r);
    const QList<QStringList> rows = GridToArray(first, last - first + 1, r, DataColumns());
    ClearGridCells(first, last, DataColumns());
    RowCount = static_cast<std::int16_t>(RowCount - 1);
    ArrayToGrid(first, rows, DataColumns());
    有効データ行数を得る(ValidRows);
    ShowDataCount();
    MSFlexGrid1を最初の入力状態にする(FirstEditColumn, TopLimit);
}

void MasterMaintenanceForm::menu以下クリア_Click()
{
    const int r = MSFlexGrid1->Row();
    if (MSFlexGrid1->TextMatrix(r, 1).isEmpty()) {
        WarnNoDataInRow();
        return;
    }
    if (m_services.Boxes->MsgBox(QStringLiteral("%1行以降のデータを全て削除します。いいですか？").arg(r),
                                 vbYesNo + vbQuestion, QStringLiteral("確認")) == vbYes)
        DeleteRowsFrom(r);
}

void MasterMaintenanceForm::menu全クリア_Click()
{
    const int r = FixedRowCount(MasterKind, ColumnClass()) + 1;
    if (MSFlexGrid1->TextMatrix(r, 1).isEmpty()) {
        WarnNoDataInRow();
        return;
    }
    if (m_services.Boxes->MsgBox(QStringLiteral("%1行以降のデータを全て削除します。いいですか？").arg(r),
                                 vbYesNo + vbQuestion, QStringLiteral("確認")) == vbYes)
        DeleteRowsFrom(r);
}

void MasterMaintenanceForm::DeleteRowsFrom(int r)
{
    入力値の確定処理(CurCol, CurRow);
    // Everything from r down goes, rows below an empty row too: the question said all of it would. The
    // row count drops by the filled rows among them; the rows above r stay as they are.
    const int last = LastFilledRow();
    int cleared = 0;
    for (int row = r; row <= last; ++row)
        if (!MSFlexGrid1->TextMatrix(row, 1).isEmpty())
            ++cleared;
    if (last >= r)
        ClearGridCells(r, last, DataColumns());
    RowCount = static_cast<std::int16_t>(RowCount - cleared);
    有効データ行数を得る(ValidRows);
    ShowDataCount();
    MSFlexGrid1を最初の入力状態にする(FirstEditColumn, TopLimit);
}

void MasterMaintenanceForm::menu10行追加_Click()
{
    ExtraRows = 10;
    Form_Activate();
    ExtraRows = 0;
}

void MasterMaintenanceForm::menu20行追加_Click()
{
    ExtraRows = 20;
    Form_Activate();
    ExtraRows = 0;
}

void MasterMaintenanceForm::menu削除有効行P5行_Click()
{
    ShrinkToValidRows(5);
    ExtraRows = 0;
}

void MasterMaintenanceForm::menu削除有効行P10行_Click()
{
    ShrinkToValidRows(10);
    ExtraRows = 0;
}

void MasterMaintenanceForm::ShrinkToValidRows(int n)
{
    std::int16_t valid = 0;
    有効データ行数を得る(valid);
    const int copied = valid;
    // The rebuilt grid starts empty, so the hidden 区分CD and 順 go back with their rows too: a shipped
    // row that lost its 99 would be saved again as a user row.
    const int columns = LastColumn;
    const QList<QStringList> rows = GridToArray(1, copied, 0, columns);
    // The new grid is sized from the stored records; filled rows beyond them get room as well, so that
    // every row copied has a row to go back to.
    std::int16_t stored = 0;
    有効ファイルデータ数(MasterTableName(MasterKind), CurrentClass, stored);
    ExtraRows = static_cast<std::int16_t>(n - 30 + std::max(0, copied - stored));
    SetColumnDefinitions();
    LayoutControls();
    ArrayToGrid(1, rows, columns);
    ValidRows = static_cast<std::int16_t>(copied);
    ShowDataCount();
    MSFlexGrid1を最初の入力状態にする(FirstEditColumn, TopLimit);
}

}  // namespace dravelin
