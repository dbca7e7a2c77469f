// The helper component: registered through its entry point, its two classes are created by identity
// and answer with the shipped behaviour; unregistered, they cannot be created and the window does without.
#include "maintenance_fixture.h"
#include "process_settings.h"

#include "Dll_Helpers/outside_helpers.h"
#include "platform/com/com_error.h"
#include "platform/com/create_object.h"

#include <gtest/gtest.h>

using namespace platform::com;
using namespace dravelin;

namespace {

const QString kHelpers = QStringLiteral(DRAVELIN_HELPERS_LIBRARY);

}  // namespace

TEST(HelperComponent, ServesBothHelpersByIdentityWhileRegistered)
{
    dravelintest::OwnConfigFolder registration;
    ASSERT_EQ(CallEntryPoint(kHelpers, "DllRegisterServer"), S_OK);
    EXPECT_EQ(ServerPathOf(Registry(), ConfirmCloseHelper::CLSID), QFileInfo(kHelpers).absoluteFilePath());
    {
        auto confirm = CreateObjectAs<ConfirmCloseHelper>(ConfirmCloseHelper::CLSID);
        std::int16_t setting = 0;
        confirm->GetConfirmOnCancel(setting);
        EXPECT_EQ(setting, 1);

        auto keys = CreateObjectAs<GridKeySettingsHelper>(GridKeySettingsHelper::CLSID);
        std::int16_t left = 0, enter = 0, top = -1, bottom = -1, reset = 0;
        QVariant other;
        keys->GetGridKeySettings(left, enter, top, bottom, reset, other);
        EXPECT_EQ(QList<int>({left, enter, top, bottom, reset}), QList<int>({1, 1, 0, 0, 1}));
        EXPECT_EQ(CallEntryPoint(kHelpers, "DllCanUnloadNow"), S_FALSE);
    }
    EXPECT_EQ(CallEntryPoint(kHelpers, "DllCanUnloadNow"), S_OK);

    ASSERT_EQ(CallEntryPoint(kHelpers, "DllUnregisterServer"), S_OK);
    try {
        CreateObjectAs<GridKeySettingsHelper>(GridKeySettingsHelper::CLSID);
        ADD_FAILURE() << "an unregistered helper was created";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Number(), rt::CannotCreateObject);
    }
}

TEST(HelperComponent, TheWindowUsesTheShippedSettingsWhenNoHelperIsRegistered)
{
    dravelintest::OwnConfigFolder registration;  // empty: nothing registered
    maintenancetest::MaintenanceFixture f;
    platform::files::DiskFileOps files;
    WriteHandOverFile(files, f.Tree.Program, {kind::Joints, f.Tree.Master, dravelintest::kMasterName});
    MaintenanceServices services;
    services.Boxes = &f.Boxes;
    services.ProgramFolder = f.Tree.Program;
    MasterMaintenanceForm form(services);
    form.Form_Load();
    form.Form_Activate();
    EXPECT_EQ(form.ConfirmOnCancel, 1);
    EXPECT_EQ(form.KeySettings.LeftAtFirstColumnMode, 1);
    EXPECT_EQ(form.KeySettings.EnterAtLastColumnMode, 1);
    EXPECT_EQ(form.KeySettings.WrapAtBottom, 0);
    EXPECT_TRUE(f.Boxes.Shown.isEmpty());
}
