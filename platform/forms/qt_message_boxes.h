// The message boxes of the running program, shown with QMessageBox.
#pragma once

#include "platform/forms/message_boxes_service.h"

#include <functional>

class QWidget;

namespace platform::forms {

class QtMessageBoxes : public MessageBoxes {
public:
    // parent gives the window the box belongs to at the moment it is shown (may give none).
    explicit QtMessageBoxes(std::function<QWidget*()> parent = {});
    int MsgBox(const QString& text, int buttons = vbOKOnly, const QString& title = {}) override;
    void Beep() override;

private:
    std::function<QWidget*()> m_parent;
};

}  // namespace platform::forms
