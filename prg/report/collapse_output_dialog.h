// The collapse-output dialog form崩壊メカ時出力指定: switches the current project's collapse-mechanism
// output on or off and stores it in the project header of the working copy. Nothing in the program opens
// it yet (the main window's menu does the same work).
#pragma once

#include "prg/state/program_state.h"

#include <QDialog>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform::forms {
class MessageBoxes;
}

namespace quorvel {

class form崩壊メカ時出力指定 : public QDialog {
public:
    form崩壊メカ時出力指定(ProgramState& state, platform::forms::MessageBoxes& boxes, QWidget* parent = nullptr);

    void Opt出力する_Click();
    void Opt出力しない_Click();
    void cmd実行_Click();
    void Cmdキャンセル_Click();

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Opt出力する = nullptr;
    QRadioButton* Opt出力しない = nullptr;
    QPushButton* cmd実行 = nullptr;
    QPushButton* Cmdキャンセル = nullptr;

private:
    // Writes 崩壊時印刷 of the working copy's header record when it differs from CollapseOutput.
    void StoreCollapseOutput();

    ProgramState& state_;
    platform::forms::MessageBoxes& boxes_;
    std::int16_t loading_ = 0;
};

}  // namespace quorvel
