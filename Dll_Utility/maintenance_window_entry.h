// Where the class hands over to the maintenance window formマスターメンテナンス: the window's own files
// define this function. It reads the hand-over file below programFolder, shows the window modally and
// returns when the window has been unloaded; a fresh window is built for every call.
#pragma once

#include "platform/forms/message_boxes_service.h"

#include <QString>

namespace dravelin {

void ShowMaintenanceWindow(platform::forms::MessageBoxes& boxes, const QString& programFolder);

}  // namespace dravelin
