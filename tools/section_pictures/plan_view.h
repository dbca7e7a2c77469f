#pragma once
// The section picture of one pattern: a plan view of the column base with the captions of its input boxes
// as dimension labels.
#include "tools/section_pictures/column_base_patterns.h"

#include <QImage>
#include <QSize>

namespace quorvel::section_pictures {

inline constexpr QSize kPictureSize{240, 240};

QImage renderPlanView(const ColumnBasePattern& pattern);  // greyscale, kPictureSize

}  // namespace quorvel::section_pictures
