// The four entry points of the helper component, with C linkage under their standard names.
#include "Dll_Helpers/server/helper_classes.h"
#include "platform/com/module_path.h"
#include "platform/com/registry.h"

#include <QFileInfo>

using namespace platform::com;
using namespace dravelin::helpers;

extern "C" {

__attribute__((visibility("default"))) HRESULT DllRegisterServer()
{
    const QString path = ModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
    Registry registry;
    if (path.isEmpty() || !registry.IsReadable())
        return SELFREG_E_CLASS;
    RegisterServer(registry, HelperTypeLibrary(), QFileInfo(path).absoluteFilePath());
    return registry.Save() ? S_OK : SELFREG_E_CLASS;
}

__attribute__((visibility("default"))) HRESULT DllUnregisterServer()
{
    Registry registry;
    if (!registry.IsReadable())
        return SELFREG_E_CLASS;
    UnregisterServer(registry, HelperTypeLibrary());
    return registry.Save() ? S_OK : SELFREG_E_CLASS;
}

__attribute__((visibility("default"))) HRESULT DllGetClassObject(const Guid& clsid, const Guid& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    ClassFactory* factory = HelperClassFactory(clsid);
    if (!factory)
        return CLASS_E_CLASSNOTAVAILABLE;
    if (iid != IID_ClassFactory)
        return E_NOINTERFACE;
    *out = factory;
    return S_OK;
}

__attribute__((visibility("default"))) HRESULT DllCanUnloadNow() { return HelperModule().CanUnload() ? S_OK : S_FALSE; }

}  // extern "C"
