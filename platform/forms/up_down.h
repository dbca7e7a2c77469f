// The up-down spinner: two arrow buttons stacked, tied to a buddy box. A click adds 1 (up) or -1 (down) to
// the number in the buddy box and then reports the change. The button of that click is kept as well: the
// box's number drifts whenever a handler leaves it unreset, the button pressed never does.
#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace platform::forms {

class UpDown : public QWidget {
public:
    explicit UpDown(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy) { m_buddy = buddy; }
    QLineEdit* Buddy() const { return m_buddy; }

    // As a click on the upper (up = true) or lower arrow.
    void Click(bool up);

    // 1 when the last click was on the upper arrow, -1 on the lower, 0 before any click.
    int Direction() const { return m_direction; }

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

    std::function<void()> OnChange;

private:
    QLineEdit* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_direction = 0;
};

}  // namespace platform::forms
