// The rotational-stiffness list: for every case of the case grid its main sizes and Kbs, no checks.
#pragma once

#include <QString>
#include <vector>

#include "prg/calc/report_options.h"
#include "prg/calc/report_writer.h"
#include "prg/state/program_state.h"

namespace quorvel {

// Where a text of a list block stands.
enum class ListSlot {
    Number,     // ReportTab3: the case number
    Label,      // ReportTab5: the line's label
    Distances,  // ReportTab5 + ReportTab4: the bolt distances
    Value1,     // ReportTab5 + ReportTab8, then one ReportTab6 further for each next value
    Value2,
    Value3,
    Value4,
};

struct ListText {
    ListSlot slot;
    QString text;
};

// One case's block, a line height apart: case, column, plate, bolt distances, bolts and Kbs.
using ListBlock = std::vector<std::vector<ListText>>;

// The block of grid row `row`, its numbers read by the leading-number rule.
ListBlock ComposeStiffnessListBlock(const CaseGridView& grid, int row);

// Draws the list of cases 1..CaseCount of state.GridControl on the writer's surface; nothing when
// CaseCount is 0. Previewing, every page is saved as its page image and page 1 is shown at the end;
// printing, every page is its own print job.
void ReportRotationalStiffnessList(ReportWriter& w, const ProgramState& state, const ReportOptions& options);

}  // namespace quorvel
