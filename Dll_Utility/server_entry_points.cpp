// The four entry points of the in-process component, with C linkage under their standard names.
#include "Dll_Utility/dravelin_identities.h"
#include "Dll_Utility/server_module.h"
#include "platform/com/registry.h"
#include "platform/com/server_registration.h"

#include <QFileInfo>

using namespace platform::com;

extern "C" {

__attribute__((visibility("default"))) HRESULT DllRegisterServer()
{
    const QString path = dravelin::ServerLibraryPath();
    if (path.isEmpty())
        return SELFREG_E_CLASS;
    Registry registry;
    if (!registry.IsReadable())
        return SELFREG_E_CLASS;
    RegisterServer(registry, dravelin::DravelinTypeLibrary(), QFileInfo(path).absoluteFilePath());
    return registry.Save() ? S_OK : SELFREG_E_CLASS;
}

__attribute__((visibility("default"))) HRESULT DllUnregisterServer()
{
    Registry registry;
    if (!registry.IsReadable())
        return SELFREG_E_CLASS;
    UnregisterServer(registry, dravelin::DravelinTypeLibrary());
    return registry.Save() ? S_OK : SELFREG_E_CLASS;
}

__attribute__((visibility("default"))) HRESULT DllGetClassObject(const Guid& clsid, const Guid& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (clsid != dravelin::CLSID_dllマスターファイル管理)
        return CLASS_E_CLASSNOTAVAILABLE;
    if (iid != IID_ClassFactory)
        return E_NOINTERFACE;
    *out = &dravelin::MasterFileClassFactory();
    return S_OK;
}

__attribute__((visibility("default"))) HRESULT DllCanUnloadNow()
{
    return dravelin::ServerModule().CanUnload() ? S_OK : S_FALSE;
}

}  // extern "C"
