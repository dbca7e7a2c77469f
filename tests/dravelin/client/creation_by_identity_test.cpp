// A client that does not link the component: it registers the library through its entry point,
// creates the class by its identity, calls it, sees its errors, and finds it gone once unregistered.
#include "../master_tree_fixture.h"
#include "../process_settings.h"

#include "Dll_Utility/master_file_interface.h"
#include "platform/com/create_object.h"
#include "platform/com/server_registration.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace platform::com;
using dravelin::_dllマスターファイル管理;
using dravelintest::CurrentFolder;
using dravelintest::OwnConfigFolder;

namespace {

const QString kLibrary = QStringLiteral(DRAVELIN_LIBRARY);

}  // namespace

TEST(CreationByIdentity, ARegisteredClassIsCreatedAndCalledWithoutLinkingIt)
{
    OwnConfigFolder config;
    ASSERT_EQ(CallEntryPoint(kLibrary, "DllRegisterServer"), S_OK);
    EXPECT_EQ(ServerPathOf(Registry(), dravelin::CLSID_dllマスターファイル管理),
              QFileInfo(kLibrary).absoluteFilePath());

    dravelintest::MasterTree tree;
    CurrentFolder programFolder(tree.Program);
    {
        auto masters = CreateObjectAs<_dllマスターファイル管理>(dravelin::CLSID_dllマスターファイル管理);
        EXPECT_EQ(CallEntryPoint(kLibrary, "DllCanUnloadNow"), S_FALSE);  // an object lives

        SafeArray<QString> names{{1, 9}};
        masters->SetMasterFileName(names);
        EXPECT_EQ(names(6), QStringLiteral("鋼材分類M"));

        QString folder = QStringLiteral("../../mas"), file = dravelintest::kMasterName;
        masters->マスターファイル確認(folder, file);
        EXPECT_EQ(dravelintest::RecordCount(tree.MasterFile(), QStringLiteral("建築物の部分M")), 5);

        // The component's errors arrive as the call's failure with their numbers.
        SafeArray<QString> flat{{1, 20}};
        SafeArray<std::int16_t> used{{1, 20}};
        try {
            masters->SetMasterValue(flat, used, flat);
            ADD_FAILURE() << "a one-dimensional header array was accepted";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), rt::SubscriptOutOfRange);
        }
    }
    EXPECT_EQ(CallEntryPoint(kLibrary, "DllCanUnloadNow"), S_OK);

    // By programmatic identifier as well.
    std::shared_ptr<Object> byName = CreateObject(QStringLiteral("Dravelin.dllマスターファイル管理"));
    EXPECT_NE(Query<_dllマスターファイル管理>(byName.get()), nullptr);
    byName.reset();

    ASSERT_EQ(CallEntryPoint(kLibrary, "DllUnregisterServer"), S_OK);
    EXPECT_FALSE(Registry().HasKey(QStringLiteral("Dravelin.dllマスターファイル管理")));
    try {
        CreateObject(dravelin::CLSID_dllマスターファイル管理);
        ADD_FAILURE() << "an unregistered class was created";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Number(), rt::CannotCreateObject);
    }
}

TEST(CreationByIdentity, AClassWhoseLibraryIsGoneCannotBeCreated)
{
    OwnConfigFolder config;
    Registry r;
    r.SetValue(QStringLiteral("CLSID\\{F7753393-ED48-11D7-941A-0090997F2C7F}\\InprocServer32"), {},
               QStringLiteral("/nonexistent/libdravelin.so"));
    ASSERT_TRUE(r.Save());
    for (const auto& create : {std::function<void()>([] { CreateObject(dravelin::CLSID_dllマスターファイル管理); }),
                               std::function<void()>([] { CreateObject(QStringLiteral("No.Such")); })}) {
        try {
            create();
            ADD_FAILURE() << "created";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), rt::CannotCreateObject);
        }
    }
}
