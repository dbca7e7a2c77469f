// One case as a row of the case grid: which box or choice of the input panel each of the 45 data
// columns holds, how a commit writes the row and how a row is read back into the panel.
#pragma once

#include "prg/main/panel_texts.h"
#include "prg/state/case_grid_column.h"
#include "prg/state/column_base_pattern.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace quorvel {

// The box a column is written from and read back into; empty for the choice columns ptn, 材種No, 材種名, Rib
// and 方針.
QString CaseColumnBox(int col);

// The case-table field a box holds ("No" for the case number, "Abe" for both E boxes); empty for a box
// no field is stored from.
QString CaseFieldOfBox(const QString& box);

// The box a field is stored from; empty for the choice fields.
QString CaseBoxOfField(const QString& field);

// The panel's choices as a commit stores them.
struct PanelChoices {
    int Pattern = pattern::Default;
    int GradeIndex = 0;  // steel-grade list index
    QString GradeName;   // steel-grade list text
    bool RibsChosen = true;
    int Policy = 0;  // 1..3 for the selected policy option; 0 when none is selected
};

// Cells 適用..方針 of the row a commit writes (entry 0 unused). The remark is trimmed; ribs not chosen store
// "0" in Ribt..RibS; a policy of 0 leaves 方針 as `keptPolicyCell`.
std::array<QString, case_column::Last + 1> CaseRowCells(const PanelTexts& boxes, const PanelChoices& choices,
                                                        const QString& keptPolicyCell);

// The choices a row asks for. Cells that a commit never writes are read the forgiving way: a pattern
// outside 1..11 and a policy outside 0..3 ask for nothing, an empty policy or 0 is policy 1 (as the report
// reads it), a rib cell other than 0 means ribs.
struct RowChoices {
    std::optional<int> Pattern;
    int GradeIndex = 0;
    bool RibsChosen = true;
    std::optional<int> Policy;
};
RowChoices ChoicesOfRow(const std::function<QString(int col)>& cell);

// Puts every box column of the row into its box, the mirrors of the remark and of E included.
void PutRowIntoBoxes(const std::function<QString(int col)>& cell, PanelTexts& boxes);

}  // namespace quorvel
