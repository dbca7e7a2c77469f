#include "Dll_Helpers/server/helper_classes.h"

#include "Dll_Helpers/standard_helpers.h"
#include "platform/forms/qt_message_boxes.h"

namespace dravelin::helpers {

using namespace platform::com;

namespace {

// Counts itself among the module's live objects for as long as it lives.
class Counted {
public:
    Counted() { HelperModule().ObjectCreated(); }
    ~Counted() { HelperModule().ObjectDestroyed(); }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

// Its question goes to the desktop's own message box; the boxes are made before the helper that uses them.
struct OwnBoxes {
    platform::forms::QtMessageBoxes Boxes;
};

class ConfirmCloseObject : private Counted, private OwnBoxes, public Object, public StandardConfirmCloseHelper {
public:
    ConfirmCloseObject() : StandardConfirmCloseHelper(Boxes) {}
    void* QueryInterface(const Guid& iid) override
    {
        if (iid == IID_Object)
            return static_cast<Object*>(this);
        if (iid == ConfirmCloseHelper::IID)
            return static_cast<ConfirmCloseHelper*>(this);
        return nullptr;
    }
};

class GridKeySettingsObject : private Counted, public Object, public StandardGridKeySettingsHelper {
public:
    void* QueryInterface(const Guid& iid) override
    {
        if (iid == IID_Object)
            return static_cast<Object*>(this);
        if (iid == GridKeySettingsHelper::IID)
            return static_cast<GridKeySettingsHelper*>(this);
        return nullptr;
    }
};

template <class Made> class Factory : public ClassFactory {
public:
    Object* CreateInstance() override
    {
        try {
            return new Made();
        } catch (...) {
            return nullptr;
        }
    }
    void LockServer(bool lock) override { HelperModule().Lock(lock); }
};

InterfaceInfo Interface(const Guid& iid, const char* name, std::initializer_list<const char*> methods)
{
    InterfaceInfo face{iid,
                       QString::fromUtf8(name),
                       QStringLiteral("1.0"),
                       QStringLiteral("dual hidden nonextensible oleautomation"),
                       {}};
    int id = 0x60030000;
    for (const char* method : methods)
        face.Methods.append({QString::fromUtf8(method), id++});
    return face;
}

}  // namespace

const TypeLibrary& HelperTypeLibrary()
{
    static const TypeLibrary library = [] {
        TypeLibrary lib;
        lib.LibId = LIBID_DravelinHelpers;
        lib.Name = QStringLiteral("DravelinHelpers");
        lib.Version = QStringLiteral("1.0");
        lib.HelpText = QStringLiteral("マスターメンテナンス補助");
        lib.ImportedLibraries = {LIBID_StdOle};
        lib.Classes = {{ConfirmCloseHelper::CLSID, QStringLiteral("ConfirmCloseHelper"), QStringLiteral("1.0"),
                        ConfirmCloseHelper::ProgId, QStringLiteral("Apartment"), ConfirmCloseHelper::IID},
                       {GridKeySettingsHelper::CLSID, QStringLiteral("GridKeySettingsHelper"), QStringLiteral("1.0"),
                        GridKeySettingsHelper::ProgId, QStringLiteral("Apartment"), GridKeySettingsHelper::IID}};
        lib.Interfaces = {
            Interface(ConfirmCloseHelper::IID, "_ConfirmCloseHelper", {"GetConfirmOnCancel", "AskCloseWithoutSaving"}),
            Interface(GridKeySettingsHelper::IID, "_GridKeySettingsHelper", {"GetGridKeySettings"})};
        return lib;
    }();
    return library;
}

ModuleLocks& HelperModule()
{
    static ModuleLocks locks;
    return locks;
}

ClassFactory* HelperClassFactory(const Guid& clsid)
{
    static Factory<ConfirmCloseObject> confirmClose;
    static Factory<GridKeySettingsObject> keySettings;
    if (clsid == ConfirmCloseHelper::CLSID)
        return &confirmClose;
    if (clsid == GridKeySettingsHelper::CLSID)
        return &keySettings;
    return nullptr;
}

}  // namespace dravelin::helpers
