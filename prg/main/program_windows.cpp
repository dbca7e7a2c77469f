#include "prg/main/program_windows.h"

#include "prg/main/project_header_dialog.h"
#include "prg/main/support_page_window.h"
#include "prg/main/version_dialog.h"
#include "prg/report/report_windows.h"

namespace quorvel {

namespace {

// Shows the dialog modally as the current window, so that the boxes it shows stay in front of it and the
// focus comes back to it when they close.
void ExecAsCurrentForm(QDialog& dialog, ProgramState& state)
{
    QObject* const previous = state.CurrentForm;
    state.CurrentForm = &dialog;
    dialog.exec();
    state.CurrentForm = previous;
}

}  // namespace

// The report side keeps the program's state from its construction on.
void ProgramWindows::ShowReport(QWidget* owner, ProgramState&) { m_report.ShowReport(owner); }

void ProgramWindows::ShowShearCheckOptions(QWidget* owner, ProgramState&) { m_report.ShowShearCheckOptions(owner); }

void ProgramWindows::ShowProjectHeader(QWidget* owner, ProgramState& state)
{
    ProjectHeaderDialog dialog(state, {m_boxes}, owner);
    ExecAsCurrentForm(dialog, state);
}

void ProgramWindows::ShowVersion(QWidget* owner, ProgramState& state)
{
    VersionDialog dialog(m_boxes, owner);
    ExecAsCurrentForm(dialog, state);
}

void ProgramWindows::ShowSupportPage(QWidget* owner, ProgramState&)
{
    SupportPageWindow window({}, owner);
    window.ShowModal();
}

}  // namespace quorvel
