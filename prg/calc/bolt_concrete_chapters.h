// The anchor-bolt block of a pass and its second run in the collapse-mechanism chapter: the anchor-bolt
// check, the anchorage heading and the concrete and shear check, computed, handed on and printed.
#pragma once

#include <QString>
#include <cstdint>

#include "prg/calc/case_data.h"
#include "prg/calc/check_state.h"
#include "prg/calc/report_headings.h"
#include "prg/calc/report_options.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// What the checks of one pass share besides the writer.
struct PassCheckContext {
    ReportWriter& w;
    HeadingCounters& headings;
    const CaseWorkingSet& ws;
    CheckState& state;
    const ReportOptions& options;
    QString DirSuffix;
};

// The block "n) アンカーボルトの検討" (round column: "n) 準備計算") with the bolt check, the anchorage
// heading (patterns 1–9) and the concrete bearing and shear check, under load set 1. Nothing for a
// pattern outside 1–11, whose geometry the case step does not read.
void PrintAnchorBoltAndConcreteChapters(PassCheckContext& pass);

// The rectangular plate's bolt check and concrete check under the given load set, without headings of
// their own beyond the concrete and shear sections.
void RunRectangularBoltAndConcreteChecks(PassCheckContext& pass, std::int16_t loadSet, bool withAnchorageHeading);

}  // namespace quorvel
