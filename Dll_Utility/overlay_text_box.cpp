#include "Dll_Utility/overlay_text_box.h"

#include "platform/forms/vb_keys.h"

#include <QKeyEvent>

namespace dravelin {

using namespace platform::forms;

OverlayTextBox::OverlayTextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // A thin outline shows which cell the typing goes to.
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #3c78d8; padding: 0px 1px; }"));
}

void OverlayTextBox::keyPressEvent(QKeyEvent* event)
{
    const int keyCode = VbKeyCode(event->key());
    if (OnKeyDown)
        OnKeyDown(keyCode, VbShiftState(event->modifiers()));
    // Enter must not reach the window (it would press a default button), and the arrows have already
    // moved the editing to another box.
    if (keyCode == vbKeyReturn || keyCode == vbKeyLeft || keyCode == vbKeyRight || keyCode == vbKeyUp ||
        keyCode == vbKeyDown) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace dravelin
