#include "prg/report/calc_report_procedures.h"

#include "prg/calc/stiffness_list.h"

namespace quorvel {

// The list asks nothing, so it always runs to its end.
bool CalcReportProcedures::ReportRotationalStiffnessList()
{
    quorvel::ReportRotationalStiffnessList(writer_, state_, options_);
    return true;
}

bool CalcReportProcedures::MakeCalcReport() { return report_.MakeCalcReport(); }

}  // namespace quorvel
