// The checks behind the input panel's execute buttons. They work on the box texts and, like the panel
// always has, leave the boxes they fill on the way (mirrors, copied sizes, "0"s) filled even when a later
// check fails. A failure names its message; every one is shown as a "警告" box with OK and the
// exclamation icon.
#pragma once

#include "prg/main/panel_texts.h"

#include <QString>
#include <optional>

namespace quorvel {

struct ValidationFailure {
    QString Text;         // the message
    QString Box;          // the box whose check failed
    int FieldNumber = 0;  // pages 1 and 2: the field of the current group that takes the focus
};

// The case number box: a whole number from 1 to `largest` (the next free row for a new case, the last
// case for a change of an existing one).
std::optional<ValidationFailure> CheckCaseNumber(PanelTexts& boxes, int largest);

// Page 0 (the buttons of pages 0 and 2): number, remark, section, base plate, bolts, E.
std::optional<ValidationFailure> ValidatePage0(PanelTexts& boxes, int ptn, int caseCount);

// Pages 1 and 2 (the button of page 1): loads, rib plates (when ribsChosen), strengths.
std::optional<ValidationFailure> ValidatePages12(PanelTexts& boxes, int ptn, bool ribsChosen);

// The grid row a commit writes: the whole part of the case number.
int CommitRowOf(const QString& noText);

// Caption of a box in the messages: the caption of the field it holds, by pattern.
QString ValidationCaption(const QString& box, int ptn);

}  // namespace quorvel
