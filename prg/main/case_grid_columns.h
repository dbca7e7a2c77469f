// The columns of the case grid (one per field of a case, in the order of the case table): titles, widths
// in twips and alignment codes ("L", "C", "R").
#pragma once

#include "prg/state/case_grid_column.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace quorvel {

inline constexpr int kGridColumnRoom = 51;  // room for columns 0..50

using GridTitles = std::array<QString, kGridColumnRoom>;
using GridWidths = std::array<std::int16_t, kGridColumnRoom>;
using GridAligns = std::array<QString, kGridColumnRoom>;

// Fills entries 0..45 (column 0's title stays as it is) and sets count to the last column's index, 45.
void DefineGridColumns(std::int16_t& count, GridTitles& titles, GridWidths& widths, GridAligns& aligns);

// The grid's alignment code for "L", "C", "R"; nothing for any other code.
std::optional<int> GridAlignmentOf(const QString& code);

}  // namespace quorvel
