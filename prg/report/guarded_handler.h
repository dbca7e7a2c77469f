// Runs the work of an event handler so that no exception leaves it: an error is shown in a "警告" box
// and the window stays usable.
#pragma once

#include "platform/forms/message_boxes_service.h"

#include <functional>

namespace quorvel {

// True when the work finished without an error.
bool RunGuarded(platform::forms::MessageBoxes& boxes, const std::function<void()>& work);

}  // namespace quorvel
