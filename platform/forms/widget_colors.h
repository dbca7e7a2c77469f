// BackColor and ForeColor of a control, given and read back as the old platform's colour values, so that a
// box greyed with the system colour &H8000000F reads back as that value, not as the grey it shows.
#pragma once

#include <cstdint>

class QWidget;

namespace platform::forms {

// Fills the widget's background (boxes and grids paint their base, labels and frames their window).
void SetBackColor(QWidget& widget, std::int32_t color);
// The value last set, or the value of the colour the widget's palette shows when none was set.
std::int32_t BackColor(const QWidget& widget);

// The colour of the widget's text, disabled text excepted (it stays grey).
void SetForeColor(QWidget& widget, std::int32_t color);
std::int32_t ForeColor(const QWidget& widget);

}  // namespace platform::forms
