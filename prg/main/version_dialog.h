// The about box spVersion: the program's title, version and revision, the maker's rights line and legal
// notice, and the button for the system-information tool, which this platform does not have.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform::forms {
class MessageBoxes;
}

namespace quorvel {

class VersionDialog : public QDialog {
public:
    explicit VersionDialog(platform::forms::MessageBoxes& boxes, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // No system-information tool exists here: the box says it cannot be used now.
    void StartSysInfo();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblRevision = nullptr;
    QLabel* lblsubTitle = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    void BuildControls();
    void Form_Load();

    platform::forms::MessageBoxes& m_boxes;
};

using spVersion = VersionDialog;

}  // namespace quorvel
