// The windows the main window opens in the running program: the report window and the shear-check options
// of the report side, the project-header dialog, the about box and the support page.
#pragma once

#include "prg/main/window_launcher.h"

namespace platform::forms {
class MessageBoxes;
}

namespace quorvel {

class ReportWindows;

class ProgramWindows : public WindowLauncher {
public:
    ProgramWindows(platform::forms::MessageBoxes& boxes, ReportWindows& report) : m_boxes(boxes), m_report(report) {}

    void ShowReport(QWidget* owner, ProgramState& state) override;
    void ShowShearCheckOptions(QWidget* owner, ProgramState& state) override;
    void ShowProjectHeader(QWidget* owner, ProgramState& state) override;
    void ShowVersion(QWidget* owner, ProgramState& state) override;
    void ShowSupportPage(QWidget* owner, ProgramState& state) override;

private:
    platform::forms::MessageBoxes& m_boxes;
    ReportWindows& m_report;
};

}  // namespace quorvel
