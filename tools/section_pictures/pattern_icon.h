#pragma once
// The chooser's small picture of a pattern: plate, column, ribs and bolts, no dimensions.
#include "tools/section_pictures/column_base_patterns.h"

#include <QImage>
#include <QSize>

namespace quorvel::section_pictures {

inline constexpr QSize kIconSize{32, 32};

QImage renderPatternIcon(const ColumnBasePattern& pattern);  // greyscale, kIconSize

}  // namespace quorvel::section_pictures
