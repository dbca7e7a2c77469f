// A number typed into a box of the input panel: the box's whole text is the number, or it holds none.
#pragma once

#include "prg/main/panel_texts.h"

#include <QString>

namespace quorvel {

struct BoxNumber {
    enum class Kind { Empty, NotANumber, Number };
    Kind Is = Kind::Empty;
    double Value = 0;  // 0 unless a number
};

// Reads a box. A number the grid cell would not read back as typed (full-width digits, "1,200") is
// rewritten in its plain form, so that the stored value is the one the user saw accepted.
BoxNumber ReadBoxNumber(PanelTexts& boxes, const QString& box);

// The number a text holds, 0 when it holds none (for the values derived as a box is left).
double TypedNumberOrZero(const QString& text);

}  // namespace quorvel
