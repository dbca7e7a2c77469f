// A number typed into a box of the input panel: the box's whole text is the number, or it holds none.
#pragma once

#include "prg/main/panel_texts.h"

#include <QString>

namespace quorvel {

struct BoxNumber {
    enum class Kind { Empty, NotANumber, Number };
    Kind Is = Kind::Empty;
    double Value = 0;  // 0 unless a number; as the case table stores it (see AsStored)
};

// Reads a box. A number the grid cell would not read back as typed (full-width digits, "1,200") is
// rewritten in its plain form, so that the stored value is the one the user saw accepted.
BoxNumber ReadBoxNumber(PanelTexts& boxes, const QString& box);

// A number as the case table's field stores it (a Single field its nearest float), so that the checks
// measure what the report will read; as it stands when the field cannot store it at all (beyond its
// range, or a number other than zero kept as zero), which the commit refuses, or for a box of no field.
double AsStored(const QString& field, double number);

// The number a text holds, 0 when it holds none (for the values derived as a box is left).
double TypedNumberOrZero(const QString& text);

}  // namespace quorvel
