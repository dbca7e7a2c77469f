// The file a loaded library (or the program) was mapped from, found by the address of any of its code:
// what a component registers as its server's location.
#pragma once

#include <QString>

namespace platform::com {

// The path of the module that holds the address; empty when it cannot be told.
QString ModulePathOf(const void* address);

}  // namespace platform::com
