// The opening of the chapter of allowable-stress checks and its first section, the rotational
// stiffness Kbs of the column base, in the full report.
#pragma once

#include <QString>

#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"
#include "prg/calc/rotational_stiffness.h"

namespace quorvel {

// "n. 柱脚の許容応力度の検討" and "n) 応力解析のための回転剛性を求める", each counter raised first.
// The next section raises SectionNo itself before its heading, so the numbers run without a gap.
void PrintAllowableStressChapterOpening(ReportWriter& w, HeadingCounters& headings);

// The three lines of the Kbs block; lines 1 and 2 have the superscript "2" between head and tail.
struct StiffnessBlockLines {
    QString FormulaHead, FormulaTail;
    QString NumbersHead, NumbersTail;
    QString Result;
};

StiffnessBlockLines ComposeStiffnessBlock(const RotationalStiffnessResult& k);

// "Kbs " at LeftMargin + ReportTab4, the lines at LeftMargin + ReportTab4 + ReportTab2.
void PrintRotationalStiffnessBlock(ReportWriter& w, const StiffnessBlockLines& lines);

}  // namespace quorvel
