#include "platform/com/server_registration.h"

namespace platform::com {

namespace {

QString classKey(const Guid& clsid) { return QStringLiteral("CLSID\\") + GuidText(clsid); }

QString interfaceKey(const Guid& iid) { return QStringLiteral("Interface\\") + GuidText(iid); }

QString libraryKey(const Guid& libId) { return QStringLiteral("TypeLib\\") + GuidText(libId); }

}  // namespace

int TypeLibrary::DispIdOf(const Guid& iid, const QString& method) const
{
    for (const InterfaceInfo& i : Interfaces)
        if (i.Iid == iid)
            for (const MethodInfo& m : i.Methods)
                if (m.Name.compare(method, Qt::CaseInsensitive) == 0)
                    return m.DispId;
    return -1;
}

void RegisterServer(Registry& registry, const TypeLibrary& library, const QString& serverPath)
{
    const QString libId = GuidText(library.LibId);
    for (const ClassInfo& c : library.Classes) {
        const QString key = classKey(c.Clsid);
        registry.SetValue(key, {}, c.Name);
        registry.SetValue(key + QStringLiteral("\\InprocServer32"), {}, serverPath);
        registry.SetValue(key + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"), c.ThreadingModel);
        registry.SetValue(key + QStringLiteral("\\ProgID"), {}, c.ProgId);
        registry.SetValue(key + QStringLiteral("\\TypeLib"), {}, libId);
        registry.SetValue(key + QStringLiteral("\\VERSION"), {}, c.Version);
        registry.SetValue(c.ProgId, {}, c.Name);
        registry.SetValue(c.ProgId + QStringLiteral("\\Clsid"), {}, GuidText(c.Clsid));
    }
    for (const InterfaceInfo& i : library.Interfaces) {
        const QString key = interfaceKey(i.Iid);
        registry.SetValue(key, {}, i.Name);
        registry.SetValue(key + QStringLiteral("\\TypeLib"), {}, libId);
        registry.SetValue(key + QStringLiteral("\\TypeLib"), QStringLiteral("Version"), library.Version);
    }
    const QString key = libraryKey(library.LibId) + QLatin1Char('\\') + library.Version;
    registry.SetValue(key, {}, library.HelpText);
    registry.SetValue(key + QStringLiteral("\\0\\linux"), {}, serverPath);
    registry.SetValue(key + QStringLiteral("\\FLAGS"), {}, QStringLiteral("0"));
}

void UnregisterServer(Registry& registry, const TypeLibrary& library)
{
    for (const ClassInfo& c : library.Classes) {
        registry.DeleteTree(classKey(c.Clsid));
        registry.DeleteTree(c.ProgId);
    }
    for (const InterfaceInfo& i : library.Interfaces)
        registry.DeleteTree(interfaceKey(i.Iid));
    // Only this version: another version of the library may still be registered.
    registry.DeleteTree(libraryKey(library.LibId) + QLatin1Char('\\') + library.Version);
}

std::optional<QString> ServerPathOf(const Registry& registry, const Guid& clsid)
{
    return registry.Value(classKey(clsid) + QStringLiteral("\\InprocServer32"));
}

std::optional<Guid> ClassIdOf(const Registry& registry, const QString& progId)
{
    const std::optional<QString> text = registry.Value(progId + QStringLiteral("\\Clsid"));
    if (!text)
        return std::nullopt;
    const Guid id(*text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

}  // namespace platform::com
