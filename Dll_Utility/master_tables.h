// The class's access to the master database: where it is, the names of its nine tables, and the one
// table it holds open at a time (a database and a recordset on the whole table).
#pragma once

#include "platform/com/safe_array.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

#include <QString>

namespace dravelin {

class MasterTables {
public:
    // Folder and file name as the client gave them, and the database file they name.
    void SetLocation(const QString& masDir, const QString& masName, const QString& fullPath);
    const QString& MasDir() const { return m_masDir; }
    const QString& MasName() const { return m_masName; }
    const QString& FullPath() const { return m_fullPath; }

    // Table names by kind 1..9, filled through SetMasterFileName.
    platform::com::SafeArray<QString>& TableNames() { return m_tableNames; }
    QString TableName(int kind) const { return m_tableNames(kind); }

    // Creates the file with the nine tables (fields in order, typed, primary index "No" on all but
    // 鋼材M and 固定荷重M), then closes it. DaoError 3204 when the file exists.
    void CreateMasterDatabase();
    // Opens the database and a recordset on the table, releasing what was held before.
    void OpenMasterTable(const QString& name);
    void CloseMasterTable();
    // True when the open recordset holds no record.
    bool NeedsDefaultData() const;

    platform::dao::Recordset& Records() { return m_records; }
    platform::dao::Database& OpenDatabase() { return m_database; }
    bool IsOpen() const { return m_database.IsOpen(); }
    int CurrentKind() const { return m_currentKind; }
    void SetCurrentKind(int kind) { m_currentKind = kind; }

private:
    QString m_masDir, m_masName, m_fullPath;
    platform::com::SafeArray<QString> m_tableNames{{1, 9}};
    // The recordset is declared after the database so that it goes first.
    platform::dao::Database m_database;
    platform::dao::Recordset m_records;
    int m_currentKind = 0;
};

}  // namespace dravelin
