// Key codes and shift states as the old platform's KeyDown handlers receive them.
#pragma once

#include <Qt>

namespace platform::forms {

inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyF1 = 112;

// Shift-state bits.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// The key code of a Qt key: letters and digits as their upper-case character codes, the keys above by
// their codes, F1..F12 as 112..123, numeric-pad Enter as Return; 0 for a key without a code.
int VbKeyCode(int qtKey);

// The shift-state bits of Qt modifiers.
int VbShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace platform::forms
