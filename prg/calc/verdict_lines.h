// The comparison line that ends a ratio check, with its verdict and NG marking.
#pragma once

#include <QString>

#include "prg/calc/computed_value.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// A spaced line at x: lead & the ratio with its pattern & " ＜ limit" (passed) or " ≧ limit", then the
// verdict. An undefined ratio prints "計算できません" without a relation and fails.
void PrintRatioVerdictLine(ReportWriter& w, float x, const QString& lead, Computed ratio, const QString& pattern,
                           const QString& limit, bool passed);

// What a verdict prints in place of its relation when the value it is measured against is not above
// zero: " ≦ 0 のため計算できません" (the check fails).
inline const QString NotAboveZeroRelation = QStringLiteral(" ≦ 0 のため計算できません");

}  // namespace quorvel
