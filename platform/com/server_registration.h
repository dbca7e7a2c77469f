// What an in-process component registers about itself, and writing or removing it in the registration
// store, laid out as the system registry lays out classes:
//   CLSID\{class}                  @ = class name
//   CLSID\{class}\InprocServer32   @ = library path, ThreadingModel
//   CLSID\{class}\ProgID           @ = programmatic identifier
//   CLSID\{class}\TypeLib          @ = {library}
//   CLSID\{class}\VERSION          @ = class version
//   <ProgID>                       @ = class name;  <ProgID>\Clsid  @ = {class}
//   Interface\{iid}                @ = interface name;  \TypeLib @ = {library}, Version
//   TypeLib\{library}\<version>    @ = help text;  \0\linux @ = library path;  \FLAGS @ = flags
// The type library itself stays inside the component (TypeLibrary below); the store only says where.
#pragma once

#include "platform/com/object.h"
#include "platform/com/registry.h"

#include <QList>
#include <QString>

namespace platform::com {

// One method of an interface as its type library lists it.
struct MethodInfo {
    QString Name;
    int DispId = 0;
};

struct InterfaceInfo {
    Guid Iid;
    QString Name;
    QString Version;     // "1.0"
    QString Attributes;  // e.g. "dual hidden nonextensible oleautomation"
    QList<MethodInfo> Methods;
};

struct ClassInfo {
    Guid Clsid;
    QString Name;
    QString Version;  // "1.0"
    QString ProgId;
    QString ThreadingModel;  // "Apartment"
    Guid DefaultInterface;
};

struct TypeLibrary {
    Guid LibId;
    QString Name;
    QString Version;  // "22.0"
    QString HelpText;
    QList<Guid> ImportedLibraries;  // the standard automation library
    QList<ClassInfo> Classes;
    QList<InterfaceInfo> Interfaces;

    // The dispatch identifier of a method by name (without regard to case); -1 when none has it.
    int DispIdOf(const Guid& iid, const QString& method) const;
};

// The standard automation library every type library of ours refers to.
inline const Guid LIBID_StdOle{QStringLiteral("{00020430-0000-0000-C000-000000000046}")};

// Writes the library's classes, interfaces and library entries with serverPath as the server and the
// type library's location. Does not save the store.
void RegisterServer(Registry& registry, const TypeLibrary& library, const QString& serverPath);
// Removes them again (whatever path they name). Does not save the store.
void UnregisterServer(Registry& registry, const TypeLibrary& library);

// The registered library path of a class, or nothing when the class is not registered.
std::optional<QString> ServerPathOf(const Registry& registry, const Guid& clsid);
// The class identity registered for a programmatic identifier, or nothing.
std::optional<Guid> ClassIdOf(const Registry& registry, const QString& progId);

}  // namespace platform::com
