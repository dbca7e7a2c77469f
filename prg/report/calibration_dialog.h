// The preview calibration dialog spMDI実寸アジャスト: adjusts ScreenScale so that a page at 100 % has
// the size of a real A4 sheet on the user's screen, resizes the report window's canvas at each step and
// stores the factor in the calibration file. Nothing in the program opens it yet.
#pragma once

#include "prg/state/program_state.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::files {
class FileOps;
}
namespace platform::forms {
class MessageBoxes;
}

namespace quorvel {

class spMDI実寸アジャスト : public QDialog {
public:
    // zoomPage: the report window's ZoomPage (its canvas takes the new 100 % size); may be empty.
    spMDI実寸アジャスト(ProgramState& state, platform::files::FileOps& files, platform::forms::MessageBoxes& boxes,
                        std::function<void(float)> zoomPage, QWidget* parent = nullptr);

    // Raise (step > 0) or lower the factor within 0.75 to 1.3.
    void Raise(double step);
    void Lower(double step);
    void Cmd_SetStartVal_Click();
    void Cmd閉じる_Click();
    void ApplyCalibration();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Cmd_P1 = nullptr;
    QPushButton* Cmd_P01 = nullptr;
    QPushButton* Cmd_P001 = nullptr;
    QPushButton* Cmd_M1 = nullptr;
    QPushButton* Cmd_M01 = nullptr;
    QPushButton* Cmd_M001 = nullptr;
    QPushButton* Cmd_SetStartVal = nullptr;
    QPushButton* Cmd閉じる = nullptr;

    static constexpr float kLowest = 0.75f;
    static constexpr float kHighest = 1.3f;

private:
    ProgramState& state_;
    platform::files::FileOps& files_;
    platform::forms::MessageBoxes& boxes_;
    std::function<void(float)> zoomPage_;
    float openingFactor_;
};

}  // namespace quorvel
