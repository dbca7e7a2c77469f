#include "platform/forms/widget_colors.h"

#include "platform/forms/vb_colors.h"

#include <QVariant>
#include <QWidget>

namespace platform::forms {

namespace {

constexpr const char* kBackColor = "qvBackColor";
constexpr const char* kForeColor = "qvForeColor";

std::int32_t KeptColor(const QWidget& widget, const char* key, QPalette::ColorRole shownRole)
{
    const QVariant kept = widget.property(key);
    if (kept.isValid())
        return kept.toInt();
    return VbFromColor(widget.palette().color(shownRole));
}

}  // namespace

void SetBackColor(QWidget& widget, std::int32_t color)
{
    widget.setProperty(kBackColor, color);
    const QColor shown = ColorFromVb(color);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, shown);
    palette.setColor(QPalette::Window, shown);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

std::int32_t BackColor(const QWidget& widget) { return KeptColor(widget, kBackColor, QPalette::Base); }

void SetForeColor(QWidget& widget, std::int32_t color)
{
    widget.setProperty(kForeColor, color);
    const QColor shown = ColorFromVb(color);
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Text, shown);
        palette.setColor(group, QPalette::ButtonText, shown);
    }
    widget.setPalette(palette);
}

std::int32_t ForeColor(const QWidget& widget) { return KeptColor(widget, kForeColor, QPalette::WindowText); }

}  // namespace platform::forms
