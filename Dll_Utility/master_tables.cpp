#include "Dll_Utility/master_tables.h"

#include "Dll_Utility/master_schema.h"
#include "Dll_Utility/master_table_kind.h"

namespace dravelin {

void MasterTables::SetLocation(const QString& masDir, const QString& masName, const QString& fullPath)
{
    m_masDir = masDir;
    m_masName = masName;
    m_fullPath = fullPath;
}

void MasterTables::CreateMasterDatabase()
{
    // No transaction: a creation that fails part-way keeps the tables made so far.
    platform::dao::Database db = platform::dao::Database::Create(m_fullPath, platform::dao::LangJapanese);
    for (int k = 1; k <= kind::Count; ++k) {
        m_currentKind = k;
        db.AppendTableDef(MasterTableDef(k, m_tableNames(k)));
    }
    db.Close();
}

void MasterTables::OpenMasterTable(const QString& name)
{
    platform::dao::Database db = platform::dao::Database::Open(m_fullPath);
    platform::dao::Recordset records = db.OpenRecordset(name);
    // Release the old pair only once the new one stands, recordset first.
    m_records = std::move(records);
    m_database = std::move(db);
}

void MasterTables::CloseMasterTable()
{
    m_records = platform::dao::Recordset();
    m_database.Close();
    m_database = platform::dao::Database();
}

bool MasterTables::NeedsDefaultData() const { return m_records.Bof() && m_records.Eof(); }

}  // namespace dravelin
