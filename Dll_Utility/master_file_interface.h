// The public interface of the master-file class, as a client sees it. A client includes this header
// and creates the class by its identity (platform/com/create_object.h); it does not link the component.
//
//   using namespace dravelin;
//   auto masters = platform::com::CreateObjectAs<_dllマスターファイル管理>(CLSID_dllマスターファイル管理);
//   QString folder = "../../mas", file = "master.mdb";
//   masters->マスターファイル確認(folder, file);
//   std::int16_t kind = 7;
//   masters->鋼材マスター(kind, folder, file);   // returns when the maintenance window has closed
//
// Every argument is passed by reference, in and out. A failure ends the call with a
// platform::com::ComError carrying the error's number (e.g. 53 file not found, 9 subscript out of
// range, 3022 duplicate key) and description; what was done before it stays done.
#pragma once

#include "Dll_Utility/dravelin_identities.h"
#include "platform/com/dispatch.h"
#include "platform/com/safe_array.h"

#include <QString>
#include <cstdint>

namespace dravelin {

// Dual: callable through these methods and by dispatch identifier (Dispatch::Invoke, 0x60030000 up).
class _dllマスターファイル管理 : public platform::com::Dispatch {
public:
    static inline const platform::com::Guid& IID = IID__dllマスターファイル管理;

    // a = master folder, b = master file name: creates the master database when missing and fills
    // every empty table that has default rows. A missing folder only shows a warning.
    virtual void マスターファイル確認(QString& a, QString& b) = 0;
    // Sets c(1) … c(9) to the nine table names (kind order); other elements stay as they are.
    virtual void SetMasterFileName(platform::com::SafeArray<QString>& c) = 0;
    // The steel-class catalogue: column headers (1 To 20, 1 To 7), used columns (1 To 20) and
    // class name, designation prefix and steel grade (1 To 20, 1 To 3).
    virtual void SetMasterValue(platform::com::SafeArray<QString>& 鋼材項目名,
                                platform::com::SafeArray<std::int16_t>& pFGColn,
                                platform::com::SafeArray<QString>& 鋼材分類dat) = 0;

    // Each opens the master table of kind tt (1..9) in the maintenance window; the name does not
    // choose the table, tt does.
    virtual void 積載荷重マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    virtual void 取引先マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    virtual void 継手マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    virtual void ピン仕口マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    virtual void 剛仕口マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    virtual void 鋼材分類マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    virtual void 鋼材マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    virtual void 建築物の部分マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    virtual void 固定荷重マスター(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
    // Writes the hand-over file "..\dat\trans.txt" and shows the maintenance window modally.
    virtual void TTTrance(std::int16_t& tt, QString& MasDir, QString& MasName) = 0;
};

}  // namespace dravelin
