// The round column's report blocks: the section ") ベースプレートの検討" and the chapter
// ". 最大耐力の検討" (maximum bending and shear strength, printed without a verdict).
#pragma once

#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"
#include "prg/calc/round_base_check.h"

namespace quorvel {

// Raises SectionNo for its heading; each failed plate check is marked NG.
void PrintRoundBasePlateSection(ReportWriter& w, HeadingCounters& headings, const RoundBasePlate& p);

// Raises ChapterNo, restarts SectionNo and numbers its two sections.
void PrintMaximumStrengthChapter(ReportWriter& w, HeadingCounters& headings, const RoundBaseStrength& s);

}  // namespace quorvel
