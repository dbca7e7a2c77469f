#include "prg/calc/report_runs.h"

namespace quorvel {

void PrintRunLine(ReportWriter& w, float x, std::initializer_list<ReportRun> runs, const QString& format)
{
    w.CurX = x;
    std::size_t i = 0;
    for (const ReportRun& run : runs) {
        const std::int16_t newLine = ++i == runs.size() ? 1 : 0;
        if (!run.powerOfTen)
            w.PrintRun(run.text, run.sup, newLine);
        else if (run.value)
            w.PrintPowerOfTen(run.text, *run.value, format, newLine);
        else
            w.PrintRun(run.text + NotComputableText, QString(), newLine);
    }
}

}  // namespace quorvel
