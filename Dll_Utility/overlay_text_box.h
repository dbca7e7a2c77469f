// The editor box laid over a grid cell. Its key handler sees every key first, as a KeyDown handler does;
// the navigation keys end there, since the box that received them is hidden by then.
#pragma once

#include <QLineEdit>

#include <functional>

namespace dravelin {

class OverlayTextBox : public QLineEdit {
public:
    explicit OverlayTextBox(QWidget* parent = nullptr);

    // VB key code and shift state of every key pressed in the box.
    std::function<void(int keyCode, int shift)> OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace dravelin
