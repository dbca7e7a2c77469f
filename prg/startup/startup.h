// The program's start-up: checks that it runs once and inside its installation tree, prepares the
// folders, the schema file, the anchor-bolt table, the calibration and the page model, then shows the
// main window until it closes.
#pragma once

#include "prg/state/program_state.h"

#include <QString>
#include <functional>

namespace platform::files {
class FileOps;
}
namespace platform::forms {
class InstanceLock;
class MessageBoxes;
}  // namespace platform::forms

namespace quorvel {

// What start-up works with; the running program passes the real services, tests their fakes.
struct StartupServices {
    platform::forms::MessageBoxes& Boxes;
    platform::files::FileOps& Files;
    // Held from the single-instance check until the program ends.
    platform::forms::InstanceLock& Lock;
    // Creates the main window and shows it modally; returns when it has closed.
    std::function<void(ProgramState&)> ShowMainWindow;
};

enum class StartResult {
    Finished,            // the main window was shown and has closed
    SecondInstance,      // another copy runs: told so, nothing read or written
    InstallationBroken,  // no master folder, or the program folder is not <maker>/<product>/prg
};

// The whole life of the program, in the program folder (the folder that holds the program file).
StartResult Main(ProgramState& state, const QString& programFolder, StartupServices& services);

// False, after a beep and a box, when another copy of the program runs; otherwise the program folder
// becomes the current folder.
bool CheckStartConditions(const QString& programFolder, StartupServices& services);

}  // namespace quorvel
