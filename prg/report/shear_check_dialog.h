// The shear-check options dialog formせん断検討: whether the shear-force check is output on screen and on
// paper, kept in "QchRep.dat". It stands between the design-result output and the report window, and stays
// loaded for the program's run: later showings present the boxes as they were left.
#pragma once

#include "prg/state/program_state.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform::files {
class FileOps;
}
namespace platform::forms {
class MessageBoxes;
}

namespace quorvel {

class formせん断検討 : public QDialog {
public:
    // Form_Load: the boxes from the file, which is made with both options on when it is missing.
    formせん断検討(ProgramState& state, platform::files::FileOps& files, platform::forms::MessageBoxes& boxes,
                   QWidget* parent = nullptr);

    void cmd実行_Click();
    void cmd中止_Click();
    // The close box cancels, as 中止 does.
    void reject() override;

    QLabel* Label1 = nullptr;
    QCheckBox* chk画面 = nullptr;
    QCheckBox* chk印刷 = nullptr;
    QPushButton* cmd実行 = nullptr;
    QPushButton* cmd中止 = nullptr;

private:
    ProgramState& state_;
    platform::files::FileOps& files_;
    platform::forms::MessageBoxes& boxes_;
    QString fileName_;
};

}  // namespace quorvel
