#include "platform/com/create_object.h"

#include "platform/com/com_error.h"
#include "platform/com/server_registration.h"

#include <QFile>
#include <dlfcn.h>

namespace platform::com {

namespace {

[[noreturn]] void cannotCreate(const QString& what, const QString& why)
{
    throw ComError(rt::CannotCreateObject, RuntimeErrorText(rt::CannotCreateObject) + QStringLiteral(" ") + why, what);
}

// One dlopen reference. A component that has shown Qt windows leaves type registrations behind in Qt,
// so its code is never unmapped (RTLD_NODELETE); the reference count is still kept balanced.
std::shared_ptr<void> openLibrary(const QString& path)
{
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        return nullptr;
    return std::shared_ptr<void>(handle, [](void* h) { dlclose(h); });
}

}  // namespace

std::shared_ptr<Object> CreateObject(const Guid& clsid, const Registry& registry)
{
    const QString what = GuidText(clsid);
    const std::optional<QString> path = ServerPathOf(registry, clsid);
    if (!path || path->isEmpty())
        cannotCreate(what, QStringLiteral("クラスが登録されていません。"));
    std::shared_ptr<void> library = openLibrary(*path);
    if (!library)
        cannotCreate(what, QString::fromLocal8Bit(dlerror()));
    auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(library.get(), "DllGetClassObject"));
    if (!getClassObject)
        cannotCreate(what, QStringLiteral("DllGetClassObject がありません。"));
    void* out = nullptr;
    if (getClassObject(clsid, IID_ClassFactory, &out) != S_OK || !out)
        cannotCreate(what, QStringLiteral("クラス ファクトリを取得できません。"));
    Object* object = static_cast<ClassFactory*>(out)->CreateInstance();
    if (!object)
        cannotCreate(what, QStringLiteral("オブジェクトが作成されませんでした。"));
    // The library reference goes with the object and is dropped only after its destructor has run.
    return std::shared_ptr<Object>(object, [library](Object* o) { delete o; });
}

std::shared_ptr<Object> CreateObject(const QString& progId, const Registry& registry)
{
    const std::optional<Guid> clsid = ClassIdOf(registry, progId);
    if (!clsid)
        cannotCreate(progId, QStringLiteral("クラスが登録されていません。"));
    return CreateObject(*clsid, registry);
}

std::optional<HRESULT> CallEntryPoint(const QString& libraryPath, const char* name)
{
    std::shared_ptr<void> library = openLibrary(libraryPath);
    if (!library)
        return std::nullopt;
    auto entry = reinterpret_cast<HRESULT (*)()>(dlsym(library.get(), name));
    if (!entry)
        return std::nullopt;
    return entry();
}

}  // namespace platform::com
