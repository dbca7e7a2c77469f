// The input block of a case: base plate, anchor bolts and concrete as the case gives them.
#pragma once

#include <QString>
#include <vector>

#include "prg/calc/case_data.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// One printed text of a block: how far down it goes first, and which column it stands in.
struct BlockLine {
    enum class Step { SameLine, Spaced, TallSpaced };  // TallSpaced: 1.3 spaced steps
    enum class Column { Heading, Data };               // 20 mm and 57 mm
    Step step;
    Column column;
    QString text;  // "²" marks a squared unit
};

// The block's texts for the pass that the direction step has resolved. A round case without its bolt
// circle (a bolt count the report cannot check) has no dt to work out: 計算できません stands for it.
std::vector<BlockLine> ComposeInputBlock(const CaseWorkingSet& ws, bool boltCircle = true);
// Whether the lengths the block derives (dtl, dc', dt', B', du', the round column's dt) are numbers: sizes
// near the limit of a Single can overflow on the way.
bool InputBlockPrintable(const CaseWorkingSet& ws);

// Headings at LeftMargin + ReportTab1, data at LeftMargin + ReportTab1 + ReportTab7, body size.
void PrintInputBlock(ReportWriter& w, const std::vector<BlockLine>& lines);

}  // namespace quorvel
