// The report procedures of the calculation module, as the report window runs them.
#pragma once

#include "prg/calc/calc_report.h"
#include "prg/calc/report_options.h"
#include "prg/calc/report_writer.h"
#include "prg/report/report_procedures.h"
#include "prg/state/program_state.h"

namespace quorvel {

class CalcReportProcedures : public ReportProcedures {
public:
    CalcReportProcedures(CalcReport& report, ReportWriter& writer, ProgramState& state, ReportOptions& options)
        : report_(report), writer_(writer), state_(state), options_(options)
    {}

    bool ReportRotationalStiffnessList() override;
    // A Cancel at the zero-load question ends the run with the pages finished before it.
    bool MakeCalcReport() override;

private:
    CalcReport& report_;
    ReportWriter& writer_;
    ProgramState& state_;
    ReportOptions& options_;
};

}  // namespace quorvel
