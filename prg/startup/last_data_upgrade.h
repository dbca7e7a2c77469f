// Start-up's upgrade of the last project: project files made by older versions lack fields that the
// program now reads; the project named in the last-project file gets them once.
#pragma once

#include "prg/state/program_state.h"

#include <QString>

namespace platform::files {
class FileOps;
}

namespace quorvel {

// Adds the missing fields to the project file named in the data folder's "Lad.dat" (the project file
// itself, not a working copy) and gives the existing header record their values. A last-project file
// that cannot be read is rewritten to point into the data folder. Reports nothing: a missing project
// file, or one that is not a project database, is left alone.
void UpgradeLastDataFile(ProgramState& state, platform::files::FileOps& files, const QString& appPath);

}  // namespace quorvel
