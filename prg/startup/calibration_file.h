// The preview calibration file "cntr.dat" in the program folder: ScreenScale and CalibAux on one
// printed line, " .855" + blanks to column 14 + " 200 " + CR LF with the defaults.
#pragma once

#include "prg/state/program_state.h"

#include <QByteArray>

namespace platform::files {
class FileOps;
}

namespace quorvel {

inline constexpr float kDefaultScreenScale = 0.855f;
inline constexpr std::int16_t kDefaultCalibAux = 200;

// The two values read from the file's bytes. An item that is missing or not usable gives its default:
// a scale that is not a positive number (it would make a page of no size), a CalibAux that is not a
// number or does not fit a 16-bit integer.
struct Calibration {
    float ScreenScale = kDefaultScreenScale;
    std::int16_t CalibAux = kDefaultCalibAux;
};
Calibration ParseCalibration(const QByteArray& bytes);

// Sets ScreenScale and CalibAux from AppPath/cntr.dat; when the file is missing, sets the defaults and
// writes them.
void ReadCalibration(ProgramState& state, platform::files::FileOps& files);

// Creates or replaces AppPath/cntr.dat with ScreenScale and CalibAux; false when it could not be written.
bool WriteCalibration(const ProgramState& state, platform::files::FileOps& files);

}  // namespace quorvel
