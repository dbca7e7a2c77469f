// The report's page model, set once at start-up from the preview calibration.
#pragma once

#include "prg/state/program_state.h"

namespace quorvel {

// A4 portrait, 211 mm wide on screen, framed by margins of 10, 15, 10 and 20 mm; screen twips per mm
// follow the calibration factor. Preview mode.
void SetPageModel(PageModel& page, float screenScale);

}  // namespace quorvel
