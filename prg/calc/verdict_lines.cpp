#include "prg/calc/verdict_lines.h"

namespace quorvel {

void PrintRatioVerdictLine(ReportWriter& w, float x, const QString& lead, Computed ratio, const QString& pattern,
                           const QString& limit, bool passed)
{
    w.LineText = lead + FormatComputed(ratio, pattern);
    if (!ratio) {
        w.PrintVerdictLine(x, QString(), false);
        return;
    }
    const QString relation = (passed ? QStringLiteral(" ＜ ") : QStringLiteral(" ≧ ")) + limit;
    w.PrintVerdictLine(x, relation, passed);
}

}  // namespace quorvel
