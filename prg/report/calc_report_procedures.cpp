#include "prg/report/calc_report_procedures.h"

#include "prg/calc/stiffness_list.h"

namespace quorvel {

void CalcReportProcedures::ReportRotationalStiffnessList()
{
    quorvel::ReportRotationalStiffnessList(writer_, state_, options_);
}

void CalcReportProcedures::MakeCalcReport() { report_.MakeCalcReport(); }

}  // namespace quorvel
