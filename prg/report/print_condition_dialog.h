// The print-condition dialog Form印刷条件指定: before a full design report is printed, asks for a cover
// page, whether the cover is numbered, the first page number and the collapse-mechanism output.
// It always opens with a cover, an unnumbered cover, page 1 and the collapse-mechanism output on.
#pragma once

#include "prg/calc/report_options.h"
#include "prg/state/program_state.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::forms {
class MessageBoxes;
}

namespace quorvel {

class Form印刷条件指定 : public QDialog {
public:
    Form印刷条件指定(ProgramState& state, ReportOptions& options, platform::forms::MessageBoxes& boxes,
                     QWidget* parent = nullptr);

    // Runs every time the dialog is shown: the defaults above.
    void Form_Activate();
    void Opt表紙_Click(int index);
    void Opt表紙ページ番号_Click(int index);
    void Check1_Click();
    void Cmd印刷_Click();
    void cmd中止_Click();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> Opt表紙{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> Opt表紙ページ番号{};
    QLabel* Label1 = nullptr;
    QLineEdit* Text開始ページ = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Cmd印刷 = nullptr;
    QPushButton* cmd中止 = nullptr;
    QLineEdit* Text1 = nullptr;  // below the visible area: holds the focus so no control shows a focus mark

    // The close box cancels, as 中止 does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProgramState& state_;
    ReportOptions& options_;
    platform::forms::MessageBoxes& boxes_;
};

}  // namespace quorvel
