// The main window's project-file commands (new, open, save, save as), the exit paths and the writing of the
// case grid to the working copy.
#include "prg/main/main_window.h"

#include "platform/dao/dao_error.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/file_dialogs_service.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/main/input_panel.h"
#include "prg/main/main_messages.h"
#include "prg/startup/folders.h"
#include "prg/startup/project_file_messages.h"

#include <QLineEdit>

namespace quorvel {

namespace {

namespace forms = platform::forms;
namespace msg = main_messages;

}  // namespace

// ---- the case grid and the working copy

bool MainWindow::FlushPendingEdits()
{
    if (m_state.DataChanged != -1)
        return true;
    if (RefuseWithoutProject())
        return false;
    try {
        SaveCaseTable();
    } catch (const platform::dao::DaoError& error) {
        Warn(msg::CaseTableNotWritten(error.Description()));
        return false;
    }
    return true;
}

void MainWindow::SaveCaseTable()
{
    // Every case is written, none included: deleted cases must not come back from the table.
    mターゲットテーブル名 = CaseTableName;
    m_flexGrid.SaveGridToTable(*MSFlexGrid1, WorkingCopyPath(), mターゲットテーブル名, m_state.CaseCount);
}

void MainWindow::LoadCaseTable()
{
    FlexGridControlModule::LoadHooks hooks;
    hooks.GrowRows = [this](int caseCount) {
        // A project saved with more rows than this run's grid has gets them all.
        GridRows = static_cast<std::int16_t>(caseCount);
        ResizeCaseGrid();
    };
    hooks.SelectSteelGrade = [this](int index) { Panel->SelectSteelGrade(index); };
    m_state.CaseCount = static_cast<std::int16_t>(
        m_flexGrid.LoadTableToGrid(*MSFlexGrid1, WorkingCopyPath(), mターゲットテーブル名, m_state.CaseCount, hooks));
    m_state.DataChanged = 0;
}

void MainWindow::ClearCases()
{
    {
        GridBulkUpdate suspended(m_flexGrid, *MSFlexGrid1);
        FlexGridControlModule::ClearGridRows(*MSFlexGrid1, 1, m_state.CaseCount);
    }
    m_flexGrid.ForgetStoredValues();
    m_state.CaseCount = 0;
}

bool MainWindow::ConfirmDropUnfiledCases(const QString& command)
{
    if (!HasUnfiledCases())
        return true;
    if (m_services.Project.Boxes.MsgBox(msg::AskDiscardUnfiledCases(command), forms::vbOKCancel | forms::vbExclamation,
                                        msg::kConfirmTitle) != forms::vbOK)
        return false;
    // Agreed: the save-or-discard prompt that follows has nothing to ask about.
    m_state.DataChanged = 0;
    return true;
}

// ---- file menu

void MainWindow::menu新規データの作成_Click()
{
    // Cases typed before any project was open have nowhere to be written yet: they stay in the grid and go
    // into the new project.
    const bool hadProject = ProjectIsOpen();
    if (hadProject && !FlushPendingEdits())
        return;
    auto& boxes = m_services.Project.Boxes;
    // Before any project the new one goes to the data folder; the question names it rather than nothing.
    const QString folder = m_state.DataFolder.isEmpty() ? DatFolderOf(m_state.AppPath) : m_state.DataFolder;
    if (boxes.MsgBox(msg::AskCreateNewData(folder), forms::vbOKCancel | forms::vbExclamation, msg::kConfirmTitle) !=
        forms::vbOK)
        return;
    DeletePageImages();
    const bool keepTypedCases = !hadProject && m_state.CaseCount > 0;
    ProgramState& s = m_state;
    const std::int16_t changedBefore = s.DataChanged;
    if (!hadProject)
        s.DataChanged = 0;  // no project: nothing for the save-or-discard prompt to keep
    if (m_projectFiles.CreateNewData(s.AppPath, s.DataNameNoExt, s.DataName, s.ProjectName, s.DesignerName,
                                     s.CreatedDate, s.UpdatedDate, s.MemoText, s.DataChanged, s.CollapseOutput)) {
        if (!keepTypedCases && s.CaseCount > 0)
            ClearCases();
        ResetInputFields();
        s.DataChanged = keepTypedCases ? -1 : 0;
        s.DataFileName = WorkingCopyName(s.DataName);
        Panel->RefreshHeader();
        boxes.MsgBox(msg::NewDataCreated(), forms::vbOKOnly | forms::vbInformation);
    } else {
        if (hadProject && !ProjectIsOpen()) {
            // The old project was saved or discarded before the new one failed: nothing is open now.
            ClearCases();
            s.DataFileName = kWorkingCopyPrefix;
            Panel->RefreshHeader();
        } else if (!hadProject) {
            s.DataChanged = changedBefore;
        }
        boxes.MsgBox(msg::NewDataFailed(), forms::vbOKOnly | forms::vbExclamation, msg::kConfirmTitle);
    }
}

void MainWindow::menu開く_Click() { OpenCommand(); }

void MainWindow::OpenCommand()
{
    const bool hadProject = ProjectIsOpen();
    const std::int16_t changedBefore = m_state.DataChanged;
    if (hadProject ? !FlushPendingEdits() : !ConfirmDropUnfiledCases(QStringLiteral("開く")))
        return;
    ProgramState& s = m_state;
    int mode = 0;
    if (AutoOpenPending == -1) {
        s.DataName.clear();
        s.DataNameNoExt.clear();
        s.ProjectName.clear();
        s.DataChanged = 0;
        mode = 1;
    }
    // Whatever happens below, the first activation's reopen is over and the header shows the outcome.
    struct Always {
        MainWindow& w;
        ~Always()
        {
            w.AutoOpenPending = 0;
            w.Panel->RefreshHeader();
            w.Panel->FocusCaseNumber();
        }
    } always{*this};

    if (m_projectFiles.OpenDataFile(s.AppPath, s.DataName, s.DataNameNoExt, s.ProjectName, s.DataChanged, mode)) {
        s.DataFileName = WorkingCopyName(s.DataName);
        mターゲットテーブル名 = CaseTableName;
        try {
            LoadCaseTable();
        } catch (...) {
            // The grid must not show another project's cases under this one's name.
            ClearCases();
            Panel->NewCase();
            throw;
        }
        Panel->ResetFocusedGroup();
        Panel->Textdcx->setText(QStringLiteral("0"));
        Panel->Textdcy->setText(QStringLiteral("0"));
        Panel->NewCase();
    } else if (hadProject && !ProjectIsOpen()) {
        ClearCases();
        s.DataFileName = kWorkingCopyPrefix;
        Panel->NewCase();
    } else if (!hadProject) {
        // Nothing was opened: cases typed without a project are still there, and still unsaved.
        s.DataChanged = changedBefore;
    }
}

void MainWindow::menu上書き保存_Click()
{
    if (RefuseWithoutProject() || !FlushPendingEdits())
        return;
    ProgramState& s = m_state;
    if (m_projectFiles.SaveData(s.AppPath, s.DataFolder, s.DataName, s.DataChanged))
        s.DataChanged = 0;
    Panel->RefreshHeader();
    Panel->FocusCaseNumber();
}

void MainWindow::menu名前を付けて保存_Click()
{
    if (RefuseWithoutProject() || !FlushPendingEdits())
        return;
    ProgramState& s = m_state;
    if (m_projectFiles.SaveDataAs(s.AppPath, s.DataFolder, s.DataName, s.DataChanged))
        TakeSavedAsNames();
    Panel->RefreshHeader();
}

void MainWindow::TakeSavedAsNames()
{
    m_state.DataFileName = WorkingCopyName(m_state.DataName);
    m_state.DataNameNoExt = m_state.Files.CurDataName;
    m_state.DataChanged = 0;
}

// ---- exit

int MainWindow::menuQuorvel終了_Click()
{
    int answer = forms::vbCancel;
    if (HasUnfiledCases()) {
        answer = ConfirmSaveUnfiledCases();
    } else {
        // A grid that could not be written was reported; the save question still lets the user stay.
        if (ProjectIsOpen())
            FlushPendingEdits();
        answer = m_projectFiles.ConfirmSaveData(m_state.AppPath, m_state.DataChanged, m_state.DataName);
    }
    if (answer == forms::vbYes || answer == forms::vbNo) {
        DeletePageImages();
        // The help system has no file in this build, so there is no help window to close.
        Unload();
    }
    return answer;
}

bool MainWindow::HasUnfiledCases() const
{
    return !ProjectIsOpen() && m_state.DataChanged == -1 && m_state.CaseCount > 0;
}

int MainWindow::ConfirmSaveUnfiledCases()
{
    const int answer = m_services.Project.Boxes.MsgBox(project_file_messages::SaveOrDiscard(true),
                                                       forms::vbYesNoCancel | forms::vbInformation, msg::kConfirmTitle);
    if (answer != forms::vbYes)
        return answer;
    if (!FileUnfiledCases())
        return forms::vbCancel;
    // Filed and saved: the exit goes on as for any saved project, which removes the working copy.
    return m_projectFiles.ConfirmSaveData(m_state.AppPath, m_state.DataChanged, m_state.DataName);
}

// The cases go where New and then Save As would put them: a new project from the schema, its case table
// written from the grid, saved under the name chosen in the data folder. Before the name is given nothing
// is made; after, a failure leaves the new project open with the cases in it.
bool MainWindow::FileUnfiledCases()
{
    ProgramState& s = m_state;
    const std::optional<forms::ChosenFile> chosen = m_projectFiles.AskFileForUnfiledData(s.AppPath);
    if (!chosen || m_projectFiles.RefuseSaveAsName(*chosen))
        return false;

    s.DataChanged = 0;  // nothing open for New's save question to keep
    if (!m_projectFiles.CreateNewData(s.AppPath, s.DataNameNoExt, s.DataName, s.ProjectName, s.DesignerName,
                                      s.CreatedDate, s.UpdatedDate, s.MemoText, s.DataChanged, s.CollapseOutput)) {
        s.DataChanged = -1;
        Warn(project_file_messages::SaveFailed());
        return false;
    }
    s.DataFileName = WorkingCopyName(s.DataName);
    s.DataChanged = -1;
    Panel->RefreshHeader();
    if (!FlushPendingEdits())
        return false;
    const bool saved = m_projectFiles.SaveDataAsChosen(s.AppPath, s.DataFolder, s.DataName, *chosen);
    if (saved)
        TakeSavedAsNames();
    Panel->RefreshHeader();
    return saved;
}

void MainWindow::StatusBar1_PanelClick(int, const QString& text)
{
    if (text != msg::kExitPanel)
        return;
    auto& boxes = m_services.Project.Boxes;
    boxes.Beep();
    if (boxes.MsgBox(msg::AskExitFromStatusBar(), forms::vbOKCancel | forms::vbInformation, msg::kCautionTitle) !=
        forms::vbOK)
        return;
    menuQuorvel終了_Click();
}

}  // namespace quorvel
