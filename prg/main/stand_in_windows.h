// The windows the main window opens: the project-header dialog, the about box and the support page; the
// report window and the shear-check options are still small stand-ins.
#pragma once

#include "prg/main/window_launcher.h"

namespace platform::forms { class MessageBoxes; }

namespace quorvel {

class StandInWindows : public WindowLauncher {
public:
    explicit StandInWindows(platform::forms::MessageBoxes& boxes) : m_boxes(boxes) {}

    void ShowReport(QWidget* owner, ProgramState& state) override;
    void ShowShearCheckOptions(QWidget* owner, ProgramState& state) override;
    void ShowProjectHeader(QWidget* owner, ProgramState& state) override;
    void ShowVersion(QWidget* owner, ProgramState& state) override;
    void ShowSupportPage(QWidget* owner, ProgramState& state) override;

private:
    platform::forms::MessageBoxes& m_boxes;
};

}  // namespace quorvel
