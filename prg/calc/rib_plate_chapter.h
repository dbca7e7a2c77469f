// The report sub-section "(n) リブプレートの検討" with its three items: shear, width-to-thickness ratio
// and fillet weld.
#pragma once

#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"
#include "prg/calc/rib_plate_check.h"

namespace quorvel {

// Prints nothing and leaves the counters alone when the ribs were not checked; otherwise raises
// SubSectionNo and numbers the items from 1 with SubSubSectionNo.
void PrintRibPlateChapter(ReportWriter& w, HeadingCounters& headings, const RibPlateCheckResult& r);

}  // namespace quorvel
