// The anchor-bolt check of a rectangular base plate as the report prints it, from the result that
// CheckAnchorBoltTension computed: the block heading, the eccentricity line and the check's lines.
#pragma once

#include <QString>
#include <cstdint>

#include "prg/calc/anchor_bolt_check.h"
#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// "n) アンカーボルトの検討" (pattern 10: "n) 準備計算"), SectionNo raised first.
void PrintAnchorBoltBlockHeading(ReportWriter& w, HeadingCounters& headings, std::int16_t columnType);

// The e line (every pattern, pattern 10 included), with the symbols of the load set.
void PrintEccentricityLine(ReportWriter& w, const LoadSymbols& symbols, const QString& dirSuffix,
                           const QString& dirPrimeSuffix, float M, float N, float e);

// The check's lines: e, the case line, and under tension Xn, Z, T and the bolt stress with its verdict.
void PrintAnchorBoltTension(ReportWriter& w, const AnchorBoltResult& r);

}  // namespace quorvel
