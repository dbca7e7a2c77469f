// The check every commit makes of the case it would store, whichever page's button commits: every number
// box in use a number its grid column and table field can hold, nothing below zero but the loads, and a
// case the report can check (sizes, strengths and counts above zero, whole bolt counts, a base that can be
// built), each number measured as the table stores it. Boxes whose number was typed in another form are
// rewritten plainly ("１２" becomes "12"); y loads the pattern hides are written as 0 when their fields
// cannot hold them; the read-only allowables are derived again from their strengths.
#pragma once

#include "prg/main/case_row.h"
#include "prg/main/case_validation.h"
#include "prg/main/panel_texts.h"

#include <optional>

namespace quorvel {

// ribsMayWait: a commit from page 0, where a case may be added before its rib sizes are typed; zero rib
// sizes are then taken (the report cannot check such a case until they are).
std::optional<ValidationFailure> CheckCaseToStore(PanelTexts& boxes, const PanelChoices& choices,
                                                  const QString& keptPolicyCell, bool ribsMayWait);

}  // namespace quorvel
