#include "Dll_Utility/dravelin_identities.h"

namespace dravelin {

const platform::com::TypeLibrary& DravelinTypeLibrary()
{
    static const platform::com::TypeLibrary library = [] {
        platform::com::TypeLibrary lib;
        lib.LibId = LIBID_Dravelin;
        lib.Name = QStringLiteral("Dravelin");
        lib.Version = QStringLiteral("22.0");
        lib.HelpText = QStringLiteral("マスターファイル管理");
        lib.ImportedLibraries = {platform::com::LIBID_StdOle};
        lib.Classes = {{CLSID_dllマスターファイル管理, QStringLiteral("dllマスターファイル管理"), QStringLiteral("1.0"),
                        kProgId, QStringLiteral("Apartment"), IID__dllマスターファイル管理}};
        platform::com::InterfaceInfo face{IID__dllマスターファイル管理,
                                          QStringLiteral("_dllマスターファイル管理"),
                                          QStringLiteral("1.0"),
                                          QStringLiteral("dual hidden nonextensible oleautomation"),
                                          {}};
        const char* const methods[] = {
            "マスターファイル確認", "SetMasterFileName", "SetMasterValue", "積載荷重マスター", "取引先マスター",
            "継手マスター",         "ピン仕口マスター",  "剛仕口マスター", "鋼材分類マスター", "鋼材マスター",
            "建築物の部分マスター", "固定荷重マスター",  "TTTrance"};
        int id = 0x60030000;
        for (const char* m : methods)
            face.Methods.append({QString::fromUtf8(m), id++});
        lib.Interfaces = {face};
        return lib;
    }();
    return library;
}

}  // namespace dravelin
