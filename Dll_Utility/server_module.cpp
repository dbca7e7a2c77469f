#include "Dll_Utility/server_module.h"

#include "Dll_Utility/master_file_manager.h"
#include "platform/com/com_error.h"
#include "platform/forms/qt_translation.h"

#include <QApplication>
#include <QFile>
#include <dlfcn.h>

namespace dravelin {

namespace {

class MasterFileFactory : public platform::com::ClassFactory {
public:
    platform::com::Object* CreateInstance() override
    {
        try {
            return new dllマスターファイル管理();
        } catch (...) {
            return nullptr;
        }
    }
    void LockServer(bool lock) override { ServerModule().Lock(lock); }
};

}  // namespace

platform::com::ModuleLocks& ServerModule()
{
    static platform::com::ModuleLocks locks;
    return locks;
}

platform::com::ClassFactory& MasterFileClassFactory()
{
    static MasterFileFactory factory;
    return factory;
}

void EnsureGuiApplication()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        // Lives until the process ends: the client's later windows and boxes use it too.
        static int argc = 1;
        static char name[] = "dravelin";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
    } else if (!qobject_cast<QApplication*>(app)) {
        platform::com::Raise(platform::com::rt::InvalidCall, QStringLiteral("Dravelin"),
                             QStringLiteral("画面を表示できないアプリケーションです。"));
    }
    // The window's standard texts in Japanese whatever the client loaded; installed once per process.
    platform::forms::InstallJapaneseToolkitTexts(*app);
}

QString ServerLibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ServerLibraryPath), &info) == 0 || !info.dli_fname)
        return QString();
    return QFile::decodeName(info.dli_fname);
}

}  // namespace dravelin
