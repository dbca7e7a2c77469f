#include "Dll_Utility/master_file_manager.h"

#include "Dll_Utility/default_data.h"
#include "Dll_Utility/hand_over_file.h"
#include "Dll_Utility/maintenance_window_entry.h"
#include "Dll_Utility/master_table_kind.h"
#include "Dll_Utility/server_module.h"
#include "Dll_Utility/steel_catalogue.h"
#include "platform/com/com_error.h"
#include "platform/dao/dao_error.h"
#include "platform/files/paths.h"
#include "platform/forms/qt_message_boxes.h"

#include <QDir>

namespace dravelin {

using platform::com::ComError;
namespace rt = platform::com::rt;

namespace {

const QString kSource = QStringLiteral("Dravelin");

class RealWindowLauncher : public MaintenanceWindowLauncher {
public:
    void ShowModal(platform::forms::MessageBoxes& boxes, const QString& programFolder) override
    {
        EnsureGuiApplication();
        ShowMaintenanceWindow(boxes, programFolder);
    }
};

// Message boxes need a GUI application; a client without one gets one, as a component showing
// windows in a client's process relies on the client's message loop.
class LazyMessageBoxes : public platform::forms::MessageBoxes {
public:
    int MsgBox(const QString& text, int buttons, const QString& title) override
    {
        EnsureGuiApplication();
        return m_boxes.MsgBox(text, buttons, title);
    }
    void Beep() override
    {
        EnsureGuiApplication();
        m_boxes.Beep();
    }

private:
    platform::forms::QtMessageBoxes m_boxes;
};

}  // namespace

struct dllマスターファイル管理::RealServices {
    LazyMessageBoxes Boxes;
    platform::files::DiskFileOps Files;
    RealWindowLauncher Window;
};

dllマスターファイル管理::dllマスターファイル管理() : dllマスターファイル管理(ComponentServices{}) {}

dllマスターファイル管理::dllマスターファイル管理(const ComponentServices& services)
    : m_real(std::make_unique<RealServices>()), m_services(services), m_thread(std::this_thread::get_id())
{
    // A service not handed in is the real one.
    if (!m_services.Boxes)
        m_services.Boxes = &m_real->Boxes;
    if (!m_services.Files)
        m_services.Files = &m_real->Files;
    if (!m_services.Window)
        m_services.Window = &m_real->Window;
    ServerModule().ObjectCreated();
}

dllマスターファイル管理::~dllマスターファイル管理() { ServerModule().ObjectDestroyed(); }

void* dllマスターファイル管理::QueryInterface(const platform::com::Guid& iid)
{
    if (iid == platform::com::IID_Object || iid == platform::com::Dispatch::IID || iid == IID__dllマスターファイル管理)
        return static_cast<_dllマスターファイル管理*>(this);
    return nullptr;
}

int dllマスターファイル管理::GetIDOfName(const QString& name)
{
    const int id = DravelinTypeLibrary().DispIdOf(IID__dllマスターファイル管理, name);
    return id < 0 ? platform::com::DISPID_UNKNOWN : id;
}

void dllマスターファイル管理::Invoke(int dispId, QList<platform::com::Argument>& args)
{
    using namespace platform::com;
    using TableMethod = void (dllマスターファイル管理::*)(std::int16_t&, QString&, QString&);
    // In the interface's order, from 0x60030003: the nine per-table methods and TTTrance.
    static const TableMethod tableMethods[] = {
        &dllマスターファイル管理::積載荷重マスター, &dllマスターファイル管理::取引先マスター,
        &dllマスターファイル管理::継手マスター,     &dllマスターファイル管理::ピン仕口マスター,
        &dllマスターファイル管理::剛仕口マスター,   &dllマスターファイル管理::鋼材分類マスター,
        &dllマスターファイル管理::鋼材マスター,     &dllマスターファイル管理::建築物の部分マスター,
        &dllマスターファイル管理::固定荷重マスター, &dllマスターファイル管理::TTTrance};
    const int index = dispId - 0x60030000;
    if (index == 0) {
        CheckArgumentCount(args, 2);
        マスターファイル確認(TextArgument(args, 0), TextArgument(args, 1));
    } else if (index == 1) {
        CheckArgumentCount(args, 1);
        SetMasterFileName(TextArrayArgument(args, 0));
    } else if (index == 2) {
        CheckArgumentCount(args, 3);
        SetMasterValue(TextArrayArgument(args, 0), IntegerArrayArgument(args, 1), TextArrayArgument(args, 2));
    } else if (index >= 3 && index <= 12) {
        CheckArgumentCount(args, 3);
        (this->*tableMethods[index - 3])(IntegerArgument(args, 0), TextArgument(args, 1), TextArgument(args, 2));
    } else {
        Raise(rt::NoSuchMethod, kSource, QString::number(dispId, 16));
    }
}

QString dllマスターファイル管理::programFolder() const
{
    return m_services.ProgramFolder.isEmpty() ? QDir::currentPath() : m_services.ProgramFolder;
}

template <class Body> void dllマスターファイル管理::call(const char* method, Body&& body)
{
    if (std::this_thread::get_id() != m_thread)
        platform::com::Raise(rt::WrongThread, kSource, QString::fromUtf8(method));
    try {
        body();
    } catch (const ComError&) {
        throw;
    } catch (const platform::dao::DaoError& e) {
        throw ComError(e.Number(), e.Description(), e.Source());
    } catch (const std::bad_alloc&) {
        throw ComError(7, QStringLiteral("メモリが不足しています。"), kSource);
    } catch (const std::exception& e) {
        throw ComError(rt::InvalidCall, QString::fromLocal8Bit(e.what()), kSource);
    }
}

void dllマスターファイル管理::マスターファイル確認(QString& a, QString& b)
{
    call("マスターファイル確認", [&] {
        m_tables.SetLocation(a, b, ResolveMasterPath(programFolder(), a, b));
        // Through the public interface, as any caller fills a names array.
        _dllマスターファイル管理& self = *this;
        self.SetMasterFileName(m_tables.TableNames());
        VerifyMasterDatabase();
    });
}

void dllマスターファイル管理::VerifyMasterDatabase()
{
    platform::files::FileOps& files = *m_services.Files;
    if (!files.FolderExists(ResolveMasterFolder(programFolder(), m_tables.MasDir()))) {
        // Only a warning: ending the program is the client's affair.
        m_services.Boxes->MsgBox(QStringLiteral("マスターデータファイルを置いているホルダが存在しません。\r\n"
                                                "インストールされている環境に問題があるようです。\r\n"
                                                "プログラムの実行を終了します。"),
                                 platform::forms::vbOKOnly + platform::forms::vbExclamation, QStringLiteral("警告"));
        return;
    }
    if (!files.FileExists(m_tables.FullPath()))
        m_tables.CreateMasterDatabase();
    DefaultLoaders(m_tables, files, platform::files::InProgramFolder(programFolder(), kDefaultTextFolder)).LoadAll();
}

void dllマスターファイル管理::SetMasterFileName(platform::com::SafeArray<QString>& c)
{
    call("SetMasterFileName", [&] {
        for (int k = 1; k <= kind::Count; ++k)
            c(k) = MasterTableName(k);
    });
}

void dllマスターファイル管理::SetMasterValue(platform::com::SafeArray<QString>& 鋼材項目名,
                                             platform::com::SafeArray<std::int16_t>& pFGColn,
                                             platform::com::SafeArray<QString>& 鋼材分類dat)
{
    call("SetMasterValue", [&] {
        for (int c = 1; c <= kSteelClassCount; ++c) {
            const QStringList headers = SteelColumnHeaders(c);
            for (int col = 1; col <= kSteelHeaderColumns; ++col)
                鋼材項目名(c, col) = headers.at(col - 1);
            pFGColn(c) = static_cast<std::int16_t>(SteelUsedColumns(c));
            const SteelClass steel = SteelClassOf(c);
            鋼材分類dat(c, 1) = steel.分類名;
            鋼材分類dat(c, 2) = steel.記号;
            鋼材分類dat(c, 3) = steel.鋼材材種;
        }
    });
}

// The per-table methods: only tt travels to the window, so the method's name does not choose the table.
void dllマスターファイル管理::積載荷重マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}
void dllマスターファイル管理::取引先マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}
void dllマスターファイル管理::継手マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}
void dllマスターファイル管理::ピン仕口マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}
void dllマスターファイル管理::剛仕口マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}
void dllマスターファイル管理::鋼材分類マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}
void dllマスターファイル管理::鋼材マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}
void dllマスターファイル管理::建築物の部分マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}
void dllマスターファイル管理::固定荷重マスター(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    TTTrance(tt, MasDir, MasName);
}

void dllマスターファイル管理::TTTrance(std::int16_t& tt, QString& MasDir, QString& MasName)
{
    call("TTTrance", [&] {
        // A kind with no master table is the caller's mistake: refused before anything is written, so
        // the caller learns of it and no window opens.
        if (!IsMasterKind(tt))
            platform::com::Raise(rt::InvalidCall, kSource);
        const QString folder = programFolder();
        // When the hand-over file cannot be written, no window is shown.
        WriteHandOverFile(*m_services.Files, folder, HandOver{tt, MasDir, MasName});
        m_services.Window->ShowModal(*m_services.Boxes, folder);
    });
}

}  // namespace dravelin
