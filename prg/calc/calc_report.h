// The full design report: every case of the working copy's case table, case by case, with its head,
// input and stress blocks and the check chapters, drawn through the report writer.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/dao/database.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/calc/case_data.h"
#include "prg/calc/case_rules.h"
#include "prg/calc/case_table_grid.h"
#include "prg/calc/check_state.h"
#include "prg/calc/computed_value.h"
#include "prg/calc/pass_loads.h"
#include "prg/calc/plate_coefficients.h"
#include "prg/calc/report_headings.h"
#include "prg/calc/report_options.h"
#include "prg/calc/report_writer.h"
#include "prg/state/program_state.h"

namespace quorvel {

// Long-lived like the writer: the case working set keeps some values from one run to the next.
class CalcReport {
public:
    CalcReport(ProgramState& state, ReportOptions& options, ReportWriter& writer, platform::forms::MessageBoxes& boxes);

    // Draws cases 1..CaseCount on the writer's surface. Previewing, each page is saved as its page
    // image and page 1 is shown at the end; printing, each page is its own print job. Returns false
    // when the user cancelled at the zero-load question: the pages finished before stay, the page
    // being drawn is dropped, and nothing of later cases is drawn.
    bool MakeCalcReport();

    // The working copy ("..\tmp\" & DataFileName) and a recordset on its case table.
    void OpenCalcDatabase();
    void CloseCalcDatabase();

    // Run state that the chapters of a direction pass share.
    platform::dao::Database dbCalcData;
    platform::dao::Recordset rsCalcData;
    QString CalcTableName = CaseTableName;
    CaseWorkingSet Case;
    PlateCoefficientTables PlateTables;
    std::int16_t DirIndex = 0;
    QString DirSuffix;
    HeadingCounters Headings;
    PassLoads Loads;    // Nd, Md and Qd of the pass: the design load set 1
    Computed Zp = 0.0f;  // plastic section modulus of the column for the pass, cm³; none without a value
    float Mp = 0;        // full plastic moment Zp × F / 1000 × 100, kN·cm; 0 when F or Zp is unknown
    CheckState Checks;  // what the checks of the pass hand on to the later ones (load sets 1 and 2 included)

private:
    bool ReportCase();     // false when cancelled
    bool DirectionPass();  // false when cancelled
    // A case that breaks a rule of case_rules.h: its head and input block as far as the file lets them
    // be read, then the rule's line with ＮＧ, and no check.
    void ReportUncheckableCase(const CaseFieldSource& stored, const CaseFault& fault);
    void ComputeColumnPlasticMoment();
    // The check chapters of the pass, in the order the report prints them.
    void PrintCheckChapters();
    void PrintRotationalStiffnessChapter();
    void PrintBasePlateAndRibChapters();  // rectangular plates: patterns 1-9 and 11
    void PrintRoundBaseChapters();        // the round column, pattern 10
    void PrintCollapseMechanismChapter();
    void EndRun();

    ProgramState& state_;
    ReportOptions& options_;
    ReportWriter& w_;
    platform::forms::MessageBoxes& boxes_;
};

}  // namespace quorvel
