// The round column base's concrete check as the report prints it, from the result that
// CheckCircularConcreteAndShear computed: the bearing stress and the shear yield strength, each with its verdict.
#pragma once

#include "prg/calc/circular_concrete_check.h"
#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// "n) 基礎コンクリートの圧縮応力度σcの検討" and "n) せん断降伏耐力", each with its verdict.
void PrintCircularConcreteAndShear(ReportWriter& w, HeadingCounters& headings, const CircularConcreteResult& r);

}  // namespace quorvel
