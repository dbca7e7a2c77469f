// What the master-file class needs of its surroundings: message boxes, file operations, the window it
// shows and the folder its relative paths start from. The class made by the factory uses the real ones;
// tests hand in fakes.
#pragma once

#include "platform/files/file_ops.h"
#include "platform/forms/message_boxes_service.h"

#include <QString>

namespace dravelin {

// Shows the maintenance window modally for the hand-over file just written; returns when it closes.
class MaintenanceWindowLauncher {
public:
    virtual ~MaintenanceWindowLauncher() = default;
    virtual void ShowModal(platform::forms::MessageBoxes& boxes, const QString& programFolder) = 0;
};

struct ComponentServices {
    platform::forms::MessageBoxes* Boxes = nullptr;
    platform::files::FileOps* Files = nullptr;
    MaintenanceWindowLauncher* Window = nullptr;
    // The folder "..\dat\" and "..\..\mas\BaseText\" are taken from; empty = the process's current
    // folder at the time of each call, as the component has always used it.
    QString ProgramFolder;
};

}  // namespace dravelin
