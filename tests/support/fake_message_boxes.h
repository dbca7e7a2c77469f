// Message boxes for tests: every box must have been planned with its answer; each shown box is kept
// with its title (as shown), text and codes, and a box nobody planned fails the test.
#pragma once

#include "platform/forms/message_boxes_service.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

namespace testsupport {

struct ShownBox {
    QString Title;  // as the user sees it: the program's title when none was given, "" when given empty
    QString Text;   // CR LF kept
    int Buttons = 0;
    int ButtonSet() const { return Buttons & platform::forms::kButtonMask; }
    int Icon() const { return Buttons & platform::forms::kIconMask; }
};

class FakeMessageBoxes : public platform::forms::MessageBoxes {
public:
    // The answer to the next box not yet answered (boxes take planned answers in order).
    FakeMessageBoxes& Plan(int answer)
    {
        m_answers.append(answer);
        return *this;
    }

    int MsgBox(const QString& text, int buttons, const QString& title) override
    {
        Shown.append({platform::forms::ShownTitle(title), text, buttons});
        if (m_answers.isEmpty()) {
            ADD_FAILURE() << "unplanned message box: " << text.toStdString();
            return platform::forms::vbCancel;
        }
        return m_answers.takeFirst();
    }

    void Beep() override { ++Beeps; }

    // Planned answers that no box took.
    int Unused() const { return static_cast<int>(m_answers.size()); }

    QList<ShownBox> Shown;
    int Beeps = 0;

private:
    QList<int> m_answers;
};

}  // namespace testsupport
