// The comparison line that ends a ratio check, with its verdict and NG marking.
#pragma once

#include <QString>

#include "prg/calc/computed_value.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// A spaced line at x: lead & the ratio with its pattern & " ＜ limit" (passed) or " ≧ limit", then the
// verdict. An undefined ratio prints "計算不能" without a relation and fails.
void PrintRatioVerdictLine(ReportWriter& w, float x, const QString& lead, Computed ratio, const QString& pattern,
                           const QString& limit, bool passed);

}  // namespace quorvel
