#include "platform/forms/vb_colors.h"

#include <QGuiApplication>

#include <array>

namespace platform::forms {

namespace {

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Index 0..0x18 of the system colours, mapped to the palette role that paints the same thing here.
constexpr std::array<SystemColor, 0x19> kSystemColors{{
    {QPalette::Active, QPalette::Button},             // scroll bars
    {QPalette::Active, QPalette::Dark},               // desktop
    {QPalette::Active, QPalette::Highlight},          // active title bar
    {QPalette::Inactive, QPalette::Highlight},        // inactive title bar
    {QPalette::Active, QPalette::Window},             // menu bar
    {QPalette::Active, QPalette::Base},               // window background (text boxes, grids)
    {QPalette::Active, QPalette::Shadow},             // window frame
    {QPalette::Active, QPalette::WindowText},         // menu text
    {QPalette::Active, QPalette::Text},               // window text
    {QPalette::Active, QPalette::HighlightedText},    // title bar text
    {QPalette::Active, QPalette::Window},             // active border
    {QPalette::Inactive, QPalette::Window},           // inactive border
    {QPalette::Active, QPalette::Dark},               // application workspace
    {QPalette::Active, QPalette::Highlight},          // highlight
    {QPalette::Active, QPalette::HighlightedText},    // highlight text
    {QPalette::Active, QPalette::Button},             // button face (the grey of disabled boxes)
    {QPalette::Active, QPalette::Mid},                // button shadow
    {QPalette::Disabled, QPalette::Text},             // grey text
    {QPalette::Active, QPalette::ButtonText},         // button text
    {QPalette::Inactive, QPalette::HighlightedText},  // inactive caption text
    {QPalette::Active, QPalette::Light},              // 3D highlight
    {QPalette::Active, QPalette::Shadow},             // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},           // 3D light
    {QPalette::Active, QPalette::ToolTipText},        // info text
    {QPalette::Active, QPalette::ToolTipBase},        // info background
}};

}  // namespace

bool SystemColorRole(std::int32_t value, QPalette::ColorGroup& group, QPalette::ColorRole& role)
{
    const auto bits = static_cast<std::uint32_t>(value);
    if ((bits & 0xFFFFFF00u) != 0x80000000u || (bits & 0xFFu) >= kSystemColors.size())
        return false;
    group = kSystemColors[bits & 0xFFu].group;
    role = kSystemColors[bits & 0xFFu].role;
    return true;
}

QColor ColorFromVb(std::int32_t value) { return ColorFromVb(value, qGuiApp ? QGuiApplication::palette() : QPalette()); }

QColor ColorFromVb(std::int32_t value, const QPalette& palette)
{
    if (IsSystemColor(value)) {
        QPalette::ColorGroup group = QPalette::Active;
        QPalette::ColorRole role = QPalette::Window;
        SystemColorRole(value, group, role);
        return palette.color(group, role);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t VbFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace platform::forms
