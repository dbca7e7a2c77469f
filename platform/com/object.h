// The binary contract between an in-process component and its clients: identities, the base of every
// object with its interface query, the class factory, the four entry points and the module's count of
// live objects and locks that decides whether the library may be unloaded.
#pragma once

#include <QUuid>
#include <atomic>
#include <cstdint>

namespace platform::com {

// Class, interface and library identities; written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
using Guid = QUuid;
QString GuidText(const Guid& id);  // upper case, in braces

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

// The identity every object answers to.
inline const Guid IID_Object{QStringLiteral("{00000000-0000-0000-C000-000000000046}")};
inline const Guid IID_ClassFactory{QStringLiteral("{00000001-0000-0000-C000-000000000046}")};

// Base of every object a component hands out. The client owns it and deletes it through this base;
// the destructor runs in the component's own code.
class Object {
public:
    virtual ~Object() = default;
    // The object seen as the interface iid, or nullptr when it does not have that interface.
    virtual void* QueryInterface(const Guid& iid) = 0;
};

// Makes objects of one class. Owned by the component: valid while the library is loaded.
class ClassFactory {
public:
    virtual ~ClassFactory() = default;
    // A new object, or nullptr when it cannot be made; the caller owns it.
    virtual Object* CreateInstance() = 0;
    // Keeps the library loaded (true) or releases that hold (false), counted.
    virtual void LockServer(bool lock) = 0;
};

// The component's count of live objects and server locks (one per library).
class ModuleLocks {
public:
    void ObjectCreated() { ++m_objects; }
    void ObjectDestroyed() { --m_objects; }
    void Lock(bool lock) { lock ? ++m_locks : --m_locks; }
    bool CanUnload() const { return m_objects.load() == 0 && m_locks.load() == 0; }
    int Objects() const { return m_objects.load(); }

private:
    std::atomic<int> m_objects{0};
    std::atomic<int> m_locks{0};
};

// The four entry points an in-process component exports with C linkage, under these names.
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
using DllGetClassObjectFn = HRESULT (*)(const Guid& clsid, const Guid& iid, void** out);
using DllCanUnloadNowFn = HRESULT (*)();

// The object seen as interface I (which names its identity as I::IID), or nullptr.
template <class I> I* Query(Object* object)
{
    return object ? static_cast<I*>(object->QueryInterface(I::IID)) : nullptr;
}

}  // namespace platform::com
