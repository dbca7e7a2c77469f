// The registration store and what a component writes into it: keys and values read back, the layout
// of a class's registration, removal, and a store that cannot be read never being overwritten.
#include "Dll_Utility/dravelin_identities.h"
#include "platform/com/registry.h"
#include "platform/com/safe_array.h"
#include "platform/com/server_registration.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace platform::com;

TEST(Registration, TheStoreReadsBackWhatItSaved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sub/classes.reg"));
    {
        Registry r(file);
        r.SetValue(QStringLiteral("CLSID\\{A}"), {}, QStringLiteral("名前 \"quoted\" \\ back"));
        r.SetValue(QStringLiteral("CLSID\\{A}\\InprocServer32"), QStringLiteral("ThreadingModel"),
                   QStringLiteral("Apartment"));
        r.SetValue(QStringLiteral("CLSID\\{A}\\InprocServer32"), {}, QStringLiteral("/lib/x.so"));
        ASSERT_TRUE(r.Save());
    }
    Registry back(file);
    EXPECT_TRUE(back.IsReadable());
    EXPECT_EQ(back.Value(QStringLiteral("clsid\\{a}")), QStringLiteral("名前 \"quoted\" \\ back"));  // keys ignore case
    EXPECT_EQ(back.Value(QStringLiteral("CLSID\\{A}\\InprocServer32"), QStringLiteral("threadingmodel")),
              QStringLiteral("Apartment"));
    EXPECT_EQ(back.Value(QStringLiteral("CLSID\\{A}\\InprocServer32")), QStringLiteral("/lib/x.so"));
    EXPECT_EQ(back.Value(QStringLiteral("CLSID\\{B}")), std::nullopt);

    back.DeleteTree(QStringLiteral("CLSID\\{A}"));
    EXPECT_TRUE(back.Keys().isEmpty());
}

TEST(Registration, AStoreThatCannotBeReadIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("classes.reg"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("something else entirely\n");
    f.close();
    Registry r(file);
    EXPECT_FALSE(r.IsReadable());
    r.SetValue(QStringLiteral("k"), {}, QStringLiteral("v"));
    EXPECT_FALSE(r.Save());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("something else entirely\n"));
}

TEST(Registration, TheComponentRegistersItsClassInterfaceAndLibrary)
{
    QTemporaryDir dir;
    Registry r(dir.filePath(QStringLiteral("classes.reg")));
    r.SetValue(QStringLiteral("CLSID\\{OTHER}"), {}, QStringLiteral("stays"));
    const TypeLibrary& lib = dravelin::DravelinTypeLibrary();
    RegisterServer(r, lib, QStringLiteral("/opt/Vemlo/Dravelin/libdravelin.so"));

    const QString cls = QStringLiteral("CLSID\\{F7753393-ED48-11D7-941A-0090997F2C7F}");
    EXPECT_EQ(r.Value(cls), QStringLiteral("dllマスターファイル管理"));
    EXPECT_EQ(r.Value(cls + QStringLiteral("\\InprocServer32")), QStringLiteral("/opt/Vemlo/Dravelin/libdravelin.so"));
    EXPECT_EQ(r.Value(cls + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel")),
              QStringLiteral("Apartment"));
    EXPECT_EQ(r.Value(cls + QStringLiteral("\\ProgID")), QStringLiteral("Dravelin.dllマスターファイル管理"));
    EXPECT_EQ(r.Value(cls + QStringLiteral("\\TypeLib")), QStringLiteral("{F7753391-ED48-11D7-941A-0090997F2C7F}"));
    EXPECT_EQ(r.Value(cls + QStringLiteral("\\VERSION")), QStringLiteral("1.0"));
    EXPECT_EQ(ClassIdOf(r, QStringLiteral("Dravelin.dllマスターファイル管理")),
              dravelin::CLSID_dllマスターファイル管理);
    EXPECT_EQ(r.Value(QStringLiteral("Interface\\{6585FD4F-6C90-11D8-941A-000A7928BFC0}")),
              QStringLiteral("_dllマスターファイル管理"));
    const QString tlb = QStringLiteral("TypeLib\\{F7753391-ED48-11D7-941A-0090997F2C7F}\\22.0");
    EXPECT_EQ(r.Value(tlb), QStringLiteral("マスターファイル管理"));
    EXPECT_EQ(r.Value(tlb + QStringLiteral("\\0\\linux")), QStringLiteral("/opt/Vemlo/Dravelin/libdravelin.so"));

    // Dispatch identifiers in interface order.
    EXPECT_EQ(lib.DispIdOf(dravelin::IID__dllマスターファイル管理, QStringLiteral("マスターファイル確認")), 0x60030000);
    EXPECT_EQ(lib.DispIdOf(dravelin::IID__dllマスターファイル管理, QStringLiteral("鋼材マスター")), 0x60030009);
    EXPECT_EQ(lib.DispIdOf(dravelin::IID__dllマスターファイル管理, QStringLiteral("TTTrance")), 0x6003000C);

    UnregisterServer(r, lib);
    EXPECT_EQ(r.Keys(), QStringList{QStringLiteral("CLSID\\{OTHER}")});
}

TEST(Registration, ArraysCheckEverySubscript)
{
    SafeArray<int> a{{-2, 2}, {1, 3}};
    a(-2, 1) = 5;
    a(2, 3) = 7;
    EXPECT_EQ(a(-2, 1), 5);
    EXPECT_EQ(a(2, 3), 7);
    EXPECT_EQ(a.LBound(1), -2);
    EXPECT_EQ(a.UBound(2), 3);
    for (auto bad : {std::function<void()>([&] { a(3, 1); }), std::function<void()>([&] { a(0, 0); }),
                     std::function<void()>([&] { a(0); }), std::function<void()>([&] { a.UBound(3); }),
                     std::function<void()>([] { SafeArray<int>()(0); })}) {
        try {
            bad();
            ADD_FAILURE() << "a bad subscript was accepted";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), rt::SubscriptOutOfRange);
        }
    }
}
