// The report side's windows as the main window opens them: the report window for the output kind and the
// shear-check options dialog. Holds what lives for the program's run: the report options (print
// conditions, zoom, font), the writer's page tables and the calculation module's state, and the shear
// dialog once it has been loaded.
#pragma once

#include "prg/calc/calc_report.h"
#include "prg/calc/report_options.h"
#include "prg/calc/report_writer.h"
#include "prg/report/calc_report_procedures.h"
#include "prg/report/report_window.h"
#include "prg/report/shear_check_dialog.h"
#include "prg/state/program_state.h"

#include <QPointer>

namespace quorvel {

class ReportWindows {
public:
    ReportWindows(ProgramState& state, ReportWindowServices services);

    // Form表示 for state.OutputKind, modally, at the owner's size; returns when it has closed.
    void ShowReport(QWidget* owner);
    // formせん断検討 modally; sets ShearOutputConfirmed. Loaded at its first showing and kept afterwards.
    void ShowShearCheckOptions(QWidget* owner);

    ReportOptions Options;
    ReportWriter Writer;
    CalcReport Calc;
    CalcReportProcedures Procedures;

private:
    ProgramState& state_;
    ReportWindowServices services_;
    QPointer<formせん断検討> shear_;  // a child of the main window: gone with it
};

}  // namespace quorvel
