// Creating an object of a registered class without linking to its component: the registration store
// names the library, which is loaded and asked for the class's factory through its DllGetClassObject.
#pragma once

#include "platform/com/com_error.h"
#include "platform/com/object.h"
#include "platform/com/registry.h"

#include <memory>
#include <optional>

namespace platform::com {

// A new object of the class. The object keeps its library loaded for as long as it lives.
// ComError 429 when the class is not registered, its library cannot be loaded, has no entry point or
// its factory makes nothing.
std::shared_ptr<Object> CreateObject(const Guid& clsid, const Registry& registry = Registry());
// The same by programmatic identifier ("Dravelin.dllマスターファイル管理").
std::shared_ptr<Object> CreateObject(const QString& progId, const Registry& registry = Registry());

// The new object seen as interface I; ComError 429 also when the object does not have I.
template <class I> std::shared_ptr<I> CreateObjectAs(const Guid& clsid, const Registry& registry = Registry())
{
    std::shared_ptr<Object> object = CreateObject(clsid, registry);
    I* face = Query<I>(object.get());
    if (!face)
        throw ComError(rt::CannotCreateObject, RuntimeErrorText(rt::CannotCreateObject), GuidText(clsid));
    return std::shared_ptr<I>(std::move(object), face);
}

// Calls an entry point of a component library by path ("DllRegisterServer", "DllUnregisterServer" or
// "DllCanUnloadNow"), as a registration tool does; nothing when the library or the entry is missing.
std::optional<HRESULT> CallEntryPoint(const QString& libraryPath, const char* name);

}  // namespace platform::com
