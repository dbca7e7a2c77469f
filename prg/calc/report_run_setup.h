// The set-up both reports begin with: page count, preview scale, font sizes and tab stops.
#pragma once

#include "prg/calc/report_writer.h"

namespace quorvel {

// Printing: PageCount 0 and PreviewScale 1. Previewing: the previous run's page images deleted (when
// there was a run), PageCount 0 and PreviewScale 251/281. Then the font sizes and the tab stops.
void BeginReportRun(ReportWriter& w, bool printing);

}  // namespace quorvel
