// The component library's own state: its count of live objects and server locks, its class factory,
// and the GUI application its windows need.
#pragma once

#include "platform/com/object.h"

#include <QString>

namespace dravelin {

platform::com::ModuleLocks& ServerModule();
platform::com::ClassFactory& MasterFileClassFactory();

// Makes a QApplication when the client process has none, so that a client without a user interface
// of its own can still be shown the component's boxes and window. ComError 5 when the process has a
// non-GUI application object, which cannot show windows.
void EnsureGuiApplication();

// The path of the loaded component library (where its code was mapped from).
QString ServerLibraryPath();

}  // namespace dravelin
