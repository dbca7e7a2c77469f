// The modal windows that the main window opens. Each call shows its window modally and returns when it has
// closed; the running program passes the real windows, tests a recording fake.
#pragma once

class QWidget;

namespace quorvel {

struct ProgramState;

class WindowLauncher {
public:
    virtual ~WindowLauncher() = default;

    // The report window for state.OutputKind (1 = rotational-stiffness list read from state.GridControl,
    // 2 = full design report read from the working copy's case table).
    virtual void ShowReport(QWidget* owner, ProgramState& state) = 0;
    // The shear-check options asked before the full report; sets state.ShearOutputConfirmed to -1 when
    // confirmed, 0 when cancelled.
    virtual void ShowShearCheckOptions(QWidget* owner, ProgramState& state) = 0;
    // The project-header dialog (edits the header variables and the working copy's header record).
    virtual void ShowProjectHeader(QWidget* owner, ProgramState& state) = 0;
    // The about box and the maker's support page.
    virtual void ShowVersion(QWidget* owner, ProgramState& state) = 0;
    virtual void ShowSupportPage(QWidget* owner, ProgramState& state) = 0;
};

}  // namespace quorvel
