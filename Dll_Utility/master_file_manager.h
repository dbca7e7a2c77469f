// The component's public class dllマスターファイル管理: verifies and creates the master database with
// its default rows, hands the steel-class catalogue out, and opens a master table in the maintenance
// window. Apartment-threaded: an instance answers only on the thread that made it.
#pragma once

#include "Dll_Utility/component_services.h"
#include "Dll_Utility/master_file_interface.h"
#include "Dll_Utility/master_tables.h"

#include <memory>
#include <thread>

namespace dravelin {

class dllマスターファイル管理 : public _dllマスターファイル管理 {
public:
    // With the real message boxes, disk, window and current folder.
    dllマスターファイル管理();
    // With the services given; those left null are the real ones.
    explicit dllマスターファイル管理(const ComponentServices& services);
    ~dllマスターファイル管理() override;

    void* QueryInterface(const platform::com::Guid& iid) override;
    int GetIDOfName(const QString& name) override;
    void Invoke(int dispId, QList<platform::com::Argument>& args) override;

    void マスターファイル確認(QString& a, QString& b) override;
    void SetMasterFileName(platform::com::SafeArray<QString>& c) override;
    void SetMasterValue(platform::com::SafeArray<QString>& 鋼材項目名, platform::com::SafeArray<std::int16_t>& pFGColn,
                        platform::com::SafeArray<QString>& 鋼材分類dat) override;
    void 積載荷重マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void 取引先マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void 継手マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void ピン仕口マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void 剛仕口マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void 鋼材分類マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void 鋼材マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void 建築物の部分マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void 固定荷重マスター(std::int16_t& tt, QString& MasDir, QString& MasName) override;
    void TTTrance(std::int16_t& tt, QString& MasDir, QString& MasName) override;

    // The database state, for the component's own checks.
    const MasterTables& Tables() const { return m_tables; }

private:
    struct RealServices;

    void VerifyMasterDatabase();
    QString programFolder() const;
    // Runs a public method's body: on the creating thread only, every failure as a ComError.
    template <class Body> void call(const char* method, Body&& body);

    std::unique_ptr<RealServices> m_real;
    ComponentServices m_services;
    std::thread::id m_thread;
    MasterTables m_tables;
};

}  // namespace dravelin
