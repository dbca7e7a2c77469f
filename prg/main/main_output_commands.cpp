// The main window's outputs, the collapse-mechanism output option and the commands that open the
// program's other windows.
#include "prg/main/main_window.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/main/input_panel.h"
#include "prg/main/main_messages.h"
#include "prg/main/window_launcher.h"

#include <QAction>

namespace quorvel {

namespace {

namespace forms = platform::forms;
namespace msg = main_messages;

}  // namespace

// ---- outputs

std::int16_t MainWindow::CheckCasesExist()
{
    if (m_state.CaseCount > 0)
        return -1;
    Warn(msg::NoCasesToOutput());
    return 0;
}

void MainWindow::menu簡易出力_Click() { ShowOutput(1); }

void MainWindow::menu設計結果出力_Click() { ShowOutput(2); }

void MainWindow::ShowOutput(std::int16_t outputKind)
{
    if (CheckCasesExist() == 0 || RefuseWithoutProject())
        return;
    DeletePageImages();
    if (!FlushPendingEdits())
        return;
    m_state.GridControl = m_gridView.get();
    hide();
    // The window comes back whatever the report did; the report's last case must not change the rules of
    // the panel, so the pattern goes back to the chooser's.
    const auto comeBack = [this] {
        show();
        m_state.ColumnType = static_cast<std::int16_t>(Panel->ChosenPattern());
        m_state.GridControl = nullptr;
        Form_Activate();
    };
    try {
        WindowLauncher& windows = m_services.Windows;
        if (outputKind == 1) {
            m_state.OutputKind = 1;
            windows.ShowReport(this, m_state);
        } else {
            m_state.ShearOutputConfirmed = 0;
            windows.ShowShearCheckOptions(this, m_state);
            if (m_state.ShearOutputConfirmed == -1) {
                m_state.OutputKind = 2;
                windows.ShowReport(this, m_state);
            }
        }
    } catch (...) {
        comeBack();
        throw;
    }
    comeBack();
}

// ---- collapse-mechanism output

void MainWindow::SyuturyokuSuru_Click() { SetCollapseOutput(1); }

void MainWindow::SyuturyokuSinai_Click() { SetCollapseOutput(0); }

void MainWindow::SetCollapseOutput(std::int16_t value)
{
    if (RefuseWithoutProject()) {
        CheckCollapseItems();
        return;
    }
    const std::int16_t previous = m_state.CollapseOutput;
    m_state.CollapseOutput = value;
    try {
        StoreCollapsePrintFlag();
    } catch (...) {
        m_state.CollapseOutput = previous;
        CheckCollapseItems();
        throw;
    }
    CheckCollapseItems();
    Panel->RefreshHeader();
}

void MainWindow::StoreCollapsePrintFlag()
{
    platform::dao::Database db = platform::dao::Database::Open(WorkingCopyPath());
    platform::dao::Recordset rs = db.OpenRecordset(QStringLiteral("基本データ"));
    rs.MoveFirst();
    const QString field = QStringLiteral("崩壊時印刷");
    if (rs.Value(field).toInt() != m_state.CollapseOutput) {
        rs.Edit();
        rs.SetValue(field, m_state.CollapseOutput);
        rs.Update();
        m_state.DataChanged = -1;
    }
}

// ---- the program's other windows

void MainWindow::menu工事名_Click()
{
    if (RefuseWithoutProject())
        return;
    m_services.Windows.ShowProjectHeader(this, m_state);
    Panel->RefreshHeader();
    Form_Activate();
}

void MainWindow::menuMorventサポートページ_Click()
{
    m_services.Windows.ShowSupportPage(this, m_state);
    Form_Activate();
}

void MainWindow::menuバージョン情報_Click()
{
    m_services.Windows.ShowVersion(this, m_state);
    Form_Activate();
}

void MainWindow::menuキャンセル時の動作_Click()
{
    m_services.Project.Boxes.MsgBox(msg::CancelMessageNotUsed(), forms::vbOKOnly | forms::vbInformation);
}

}  // namespace quorvel
