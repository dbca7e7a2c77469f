// The round column base's bolt check as the report prints it, from the result that CheckCircularBoltTension
// computed: e, d' and d, the neutral axis, and the chapter of the section design with the bolt yield strength.
#pragma once

#include "prg/calc/circular_bolt_check.h"
#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// e, d' and d, the neutral-axis section, the chapter "n. 断面設計" and the bolt yield strength.
void PrintCircularBoltTension(ReportWriter& w, HeadingCounters& headings, const CircularBoltResult& r);

}  // namespace quorvel
