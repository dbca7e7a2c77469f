// Colours as the old platform's code gives them: a Long holding blue, green and red bytes (&HBBGGRR), or,
// with the top bit set, one of the system colours (&H80000000 + index), which follow the desktop palette.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace platform::forms {

// RGB(r, g, b) as the old platform computes it: red in the low byte.
constexpr std::int32_t RGB(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// System colours (the high bit marks them; the low byte is the index).
inline constexpr std::int32_t vbScrollBars = static_cast<std::int32_t>(0x80000000u);
inline constexpr std::int32_t vbDesktop = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t vbActiveTitleBar = static_cast<std::int32_t>(0x80000002u);
inline constexpr std::int32_t vbInactiveTitleBar = static_cast<std::int32_t>(0x80000003u);
inline constexpr std::int32_t vbMenuBar = static_cast<std::int32_t>(0x80000004u);
inline constexpr std::int32_t vbWindowBackground = static_cast<std::int32_t>(0x80000005u);
inline constexpr std::int32_t vbWindowFrame = static_cast<std::int32_t>(0x80000006u);
inline constexpr std::int32_t vbMenuText = static_cast<std::int32_t>(0x80000007u);
inline constexpr std::int32_t vbWindowText = static_cast<std::int32_t>(0x80000008u);
inline constexpr std::int32_t vbTitleBarText = static_cast<std::int32_t>(0x80000009u);
inline constexpr std::int32_t vbActiveBorder = static_cast<std::int32_t>(0x8000000Au);
inline constexpr std::int32_t vbInactiveBorder = static_cast<std::int32_t>(0x8000000Bu);
inline constexpr std::int32_t vbApplicationWorkspace = static_cast<std::int32_t>(0x8000000Cu);
inline constexpr std::int32_t vbHighlight = static_cast<std::int32_t>(0x8000000Du);
inline constexpr std::int32_t vbHighlightText = static_cast<std::int32_t>(0x8000000Eu);
inline constexpr std::int32_t vbButtonFace = static_cast<std::int32_t>(0x8000000Fu);
inline constexpr std::int32_t vbButtonShadow = static_cast<std::int32_t>(0x80000010u);
inline constexpr std::int32_t vbGrayText = static_cast<std::int32_t>(0x80000011u);
inline constexpr std::int32_t vbButtonText = static_cast<std::int32_t>(0x80000012u);
inline constexpr std::int32_t vbInactiveCaptionText = static_cast<std::int32_t>(0x80000013u);
inline constexpr std::int32_t vb3DHighlight = static_cast<std::int32_t>(0x80000014u);
inline constexpr std::int32_t vb3DDKShadow = static_cast<std::int32_t>(0x80000015u);
inline constexpr std::int32_t vb3DLight = static_cast<std::int32_t>(0x80000016u);
inline constexpr std::int32_t vbInfoText = static_cast<std::int32_t>(0x80000017u);
inline constexpr std::int32_t vbInfoBackground = static_cast<std::int32_t>(0x80000018u);

// Plain colours of the old platform's constants.
inline constexpr std::int32_t vbBlack = 0x000000;
inline constexpr std::int32_t vbRed = 0x0000FF;
inline constexpr std::int32_t vbGreen = 0x00FF00;
inline constexpr std::int32_t vbYellow = 0x00FFFF;
inline constexpr std::int32_t vbBlue = 0xFF0000;
inline constexpr std::int32_t vbMagenta = 0xFF00FF;
inline constexpr std::int32_t vbCyan = 0xFFFF00;
inline constexpr std::int32_t vbWhite = 0xFFFFFF;

constexpr bool IsSystemColor(std::int32_t value) { return value < 0; }

// The palette role (and group) a system colour stands for; false for a value that is no known system colour.
bool SystemColorRole(std::int32_t value, QPalette::ColorGroup& group, QPalette::ColorRole& role);

// The colour a value shows as. System colours are looked up in the palette (the application's by default);
// an unknown system index gives the palette's window colour.
QColor ColorFromVb(std::int32_t value);
QColor ColorFromVb(std::int32_t value, const QPalette& palette);

// The &HBBGGRR value of a colour (alpha dropped).
std::int32_t VbFromColor(const QColor& color);

}  // namespace platform::forms
