// The anchorage heading and the concrete check of a rectangular base plate as the report prints them, from
// the result that CheckConcreteBearingAndShear computed: the bearing stress and, when shown, the shear.
#pragma once

#include "prg/calc/concrete_check.h"
#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// "n) アンカーボルトの定着の検討" and the reduction factor; nothing is computed for the anchorage.
void PrintAnchorageHeading(ReportWriter& w, HeadingCounters& headings);

// "n) コンクリートの最大圧縮応力度" with its verdict; when shown, "n) せん断力の検討" with its verdict.
void PrintConcreteBearingAndShear(ReportWriter& w, HeadingCounters& headings, const ConcreteResult& r);

}  // namespace quorvel
