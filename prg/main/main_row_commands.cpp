// The edit menu's row commands and the row-move spinner. They change only the case grid and CaseCount;
// the changed grid reaches the case table at the next write of pending edits.
#include "prg/main/main_window.h"

#include "platform/forms/cell_grid.h"
#include "platform/forms/message_boxes_service.h"
#include "platform/text/val.h"
#include "prg/main/input_panel.h"
#include "prg/main/main_messages.h"
#include "prg/state/case_grid_column.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

namespace forms = platform::forms;
namespace msg = main_messages;

QString AskRemoveCase(int row)
{
    return QStringLiteral("No") + QString::number(row) + QStringLiteral(".のデータを削除します\r\nいいですか？");
}

QString AskRemoveFrom(int row)
{
    return QString::number(row) + QStringLiteral("行以降のデータを全て削除します。いいですか？");
}

const QString kAskRemoveAll = QStringLiteral("現在の入力データを全て削除します。いいですか？");
const QString kBadRowToRemove = QStringLiteral("削除指定行が不適当です");
const QString kBadFirstRowToRemove =
    QStringLiteral("指定された削除開始行が不適当です\r\n\r\n削除開始行は有効な行を指定してください");

}  // namespace

bool MainWindow::AskBeforeRemoving(const QString& question)
{
    return m_services.Project.Boxes.MsgBox(question, forms::vbYesNo | forms::vbQuestion, msg::kConfirmTitle) ==
           forms::vbYes;
}

void MainWindow::CasesRemoved(int caseCount)
{
    m_state.DataChanged = -1;
    m_state.CaseCount = static_cast<std::int16_t>(caseCount);
    Panel->RefreshHeader();
    Panel->NewCase();
    Panel->FocusCaseNumber();
}

void MainWindow::menu1行クリア_Click()
{
    forms::CellGrid& grid = *MSFlexGrid1;
    const int n = grid.Row();
    const int count = m_state.CaseCount;
    if (n < 1 || n > count) {
        Warn(kBadRowToRemove);
        return;
    }
    if (!AskBeforeRemoving(AskRemoveCase(n)))
        return;
    {
        GridBulkUpdate suspended(m_flexGrid, grid);
        // The cases below move up one row and so take the next lower case number.
        for (int row = n + 1; row <= count; ++row)
            for (int col = case_column::First; col < grid.Cols(); ++col)
                grid.SetTextMatrix(row - 1, col, grid.TextMatrix(row, col));
        FlexGridControlModule::ClearGridRows(grid, count, count);
    }
    CasesRemoved(count - 1);
}

void MainWindow::menu以下クリア_Click()
{
    const int count = m_state.CaseCount;
    if (count < 1)
        return;
    forms::CellGrid& grid = *MSFlexGrid1;
    const int n = grid.Row();
    if (n < 1 || n > count || grid.TextMatrix(n, case_column::適用).isEmpty()) {
        Warn(kBadFirstRowToRemove);
        return;
    }
    if (!AskBeforeRemoving(AskRemoveFrom(n)))
        return;
    {
        GridBulkUpdate suspended(m_flexGrid, grid);
        FlexGridControlModule::ClearGridRows(grid, n, count);
    }
    CasesRemoved(n - 1);
}

void MainWindow::menu全クリア_Click()
{
    const int count = m_state.CaseCount;
    if (count < 1)
        return;
    if (!AskBeforeRemoving(kAskRemoveAll))
        return;
    {
        GridBulkUpdate suspended(m_flexGrid, *MSFlexGrid1);
        FlexGridControlModule::ClearGridRows(*MSFlexGrid1, 1, count);
    }
    CasesRemoved(0);
}

void MainWindow::menu10行追加_Click() { SetGridRows(GridRows + 10); }
void MainWindow::menu20行追加_Click() { SetGridRows(GridRows + 20); }
void MainWindow::menu削除有効行P5行_Click() { SetGridRows(m_state.CaseCount + 5); }
void MainWindow::menu削除有効行P10行_Click() { SetGridRows(m_state.CaseCount + 10); }

void MainWindow::SetGridRows(int rows)
{
    // The count is a 16-bit number: adding rows stops at its limit instead of wrapping to a negative count.
    GridRows = static_cast<std::int16_t>(std::min(rows, int{std::numeric_limits<std::int16_t>::max()}));
    ResizeCaseGrid();
    Panel->RefreshHeader();
}

void MainWindow::UpDown1_Change()
{
    forms::CellGrid& grid = *MSFlexGrid1;
    TopLimit = 1;
    const int from = grid.Row();
    std::int16_t row = static_cast<std::int16_t>(from);
    std::int16_t direction = 1;
    const bool moved = m_flexGrid.MoveGridRow(grid, row, direction, *Text1, TopLimit, m_state.CaseCount);
    Text1->setText(QStringLiteral("0"));
    if (!moved) {
        // A move that is not possible only beeps: nothing changed, so the project is not marked modified.
        m_services.Project.Boxes.Beep();
        return;
    }
    grid.SetSelectionMode(1);
    grid.SetHighLight(2);
    grid.SetRow(row);
    if (!grid.RowIsVisible(row))
        grid.SetTopRow(direction > 0 ? row : std::max(1, row - VisibleGridRows + 1));
    grid.setFocus();
    FollowSwappedCases(from, row);
    m_state.DataChanged = -1;
    Panel->RefreshHeader();
}

void MainWindow::FollowSwappedCases(int a, int b)
{
    // The panel keeps editing the case it was showing: were its number left behind, the next commit would
    // write that case over the one that now stands in its old row.
    const int shown = platform::text::CInt(platform::text::Val(Panel->TextNo->text())).value_or(0);
    if (shown != a && shown != b)
        return;
    Panel->TextNo->setText(QString::number(shown == a ? b : a));
    Panel->ShowInputMode(Panel->TextNo->text());
}

}  // namespace quorvel
