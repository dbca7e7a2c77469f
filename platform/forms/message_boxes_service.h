// Message boxes as the program asks for them: VB-style button and icon codes in, VB answer codes out.
// No Qt Widgets here, so that computation modules can ask questions through this interface too.
#pragma once

#include <QString>

namespace platform::forms {

// Buttons (add one icon).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
// Icons.
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Which button takes Enter (add one): the first unless told. A question whose first answer replaces or
// deletes something makes the harmless second one the default.
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
// Answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

inline constexpr int kButtonMask = 0x0F;
inline constexpr int kIconMask = 0x70;
inline constexpr int kDefaultButtonMask = 0x300;

// A box without a title of its own (a null QString, the default) shows the program's title; a title
// given as an empty text stays empty, as a few notices ask for.
inline const QString kProgramTitle = QStringLiteral("Quorvel");
inline const QString kEmptyTitle = QStringLiteral("");
inline QString ShownTitle(const QString& title) { return title.isNull() ? kProgramTitle : title; }

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the text (lines broken by CR LF) and waits for an answer. buttons = button code + icon code
    // (+ default button); no title gives the program's title, kEmptyTitle an empty one.
    virtual int MsgBox(const QString& text, int buttons = vbOKOnly, const QString& title = {}) = 0;
    // The system's warning sound.
    virtual void Beep() = 0;
};

}  // namespace platform::forms
