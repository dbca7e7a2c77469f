#include "platform/forms/qt_message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

namespace platform::forms {

namespace {

QMessageBox::Icon iconOf(int buttons)
{
    switch (buttons & kIconMask) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A button the box offers: the answer it gives, its role and its text.
struct AnswerButton {
    int answer;
    QMessageBox::ButtonRole role;
    const char* text;
};

QList<AnswerButton> answerButtonsOf(int buttons)
{
    const AnswerButton ok{vbOK, QMessageBox::AcceptRole, "OK"};
    const AnswerButton cancel{vbCancel, QMessageBox::RejectRole, "キャンセル"};
    const AnswerButton yes{vbYes, QMessageBox::YesRole, "はい(&Y)"};
    const AnswerButton no{vbNo, QMessageBox::NoRole, "いいえ(&N)"};
    switch (buttons & kButtonMask) {
    case vbOKCancel: return {ok, cancel};
    case vbYesNoCancel: return {yes, no, cancel};
    case vbYesNo: return {yes, no};
    default: return {ok};
    }
}

// The toolkit's box wraps a text wider than about half the screen at any character, which splits Japanese
// words. The program's texts carry their own line breaks: the box keeps them as its only breaks and grows
// to the longest line.
class UnwrappedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box, wrapping the text when it is wide
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->wordWrap() || !layout())
            return;
        label->setWordWrap(false);
        label->setMinimumWidth(label->sizeHint().width());
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout()->activate();
        setFixedSize(layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize()));
    }
};

}  // namespace

QtMessageBoxes::QtMessageBoxes(std::function<QWidget*()> parent) : m_parent(std::move(parent)) {}

int QtMessageBoxes::MsgBox(const QString& text, int buttons, const QString& title)
{
    UnwrappedMessageBox box(m_parent ? m_parent() : nullptr);
    // Qt puts the application's name into a title bar left empty, so an empty title is shown as a blank.
    const QString shown = ShownTitle(title);
    box.setWindowTitle(shown.isEmpty() ? QStringLiteral(" ") : shown);
    // CR LF breaks lines in the program's texts; the box wants plain line feeds.
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(buttons));

    const QList<AnswerButton> offered = answerButtonsOf(buttons);
    QList<QPair<QAbstractButton*, int>> answers;
    for (const AnswerButton& button : offered)
        answers.append({box.addButton(QString::fromUtf8(button.text), button.role), button.answer});
    // A default beyond the buttons offered falls back to the first.
    const qsizetype defaultIndex = (buttons & kDefaultButtonMask) / vbDefaultButton2;
    box.setDefaultButton(static_cast<QPushButton*>(answers.value(defaultIndex, answers.first()).first));
    // The close box answers as the Cancel button does; a box without Cancel cannot be closed unanswered.
    for (const auto& [button, answer] : answers) {
        if (answer == vbCancel || offered.size() == 1)
            box.setEscapeButton(button);
    }

    box.exec();
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button)
            return answer;
    }
    return offered.size() == 1 ? offered.first().answer : vbCancel;
}

void QtMessageBoxes::Beep() { QApplication::beep(); }

}  // namespace platform::forms
