// The text dump of a report run: one line per drawn text, "page<TAB>x<TAB>y<TAB>size<TAB>text", with x
// and y in millimetres to two decimals, in drawing order.
#pragma once

#include <QStringList>

#include "platform/surface/recording_surface.h"

namespace quorvel::tools {

QStringList ReportTextLines(const platform::surface::RecordingSurface& recording);

}  // namespace quorvel::tools
