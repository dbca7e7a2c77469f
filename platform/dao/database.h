// A database file opened the way the program's data objects open one: Create (never over an existing
// file), Open (never creates), table definitions, transactions and recordsets on its tables.
//
// A Database must be closed (Close, or its destructor) before its file is copied, renamed or deleted:
// the file is only consistent and released once the handle is gone. The rollback journal is used
// (no write-ahead log), so a closed database is one self-contained file.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/dao/table_def.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace platform::dao {

namespace detail {
class Connection;
}

// The locale text the program creates its databases with. Text compares by code point here; the
// text is accepted for the calls' sake.
inline const QString LangJapanese = QStringLiteral(";LANGID=0x0411;CP=932;COUNTRY=0");

class Database {
public:
    Database();  // a closed database
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;  // closes the database it replaces
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates a new, empty database file. 3204 when the path exists (file or folder), 3044 when the
    // name is empty or its folder does not exist. The locale text is accepted and otherwise ignored.
    static Database Create(const QString& path, const QString& locale = LangJapanese);
    // Opens an existing database file, shared, for reading and writing (or reading only).
    // 3024 when there is no such file, 3343 when it is not a database.
    static Database Open(const QString& path, bool readOnly = false);

    bool IsOpen() const;
    QString Name() const;  // the file's path as given
    // Closes the file (rolling back an open transaction); the recordsets opened from it become
    // unusable (3420). Closing a closed database does nothing.
    void Close();

    // Table definitions.
    QStringList TableNames() const;
    bool HasTable(const QString& name) const;
    TableDef GetTableDef(const QString& name) const;  // 3265 when there is no such table
    void AppendTableDef(const TableDef& def);         // 3010 when the table exists
    // Adds a field to an existing table. Returns false, changing nothing, when the table already has
    // a field of that name (any case).
    bool AppendField(const QString& table, const FieldDef& field);
    void AppendIndex(const QString& table, const IndexDef& index);
    void DeleteTableDef(const QString& name);

    // A recordset over all records of a table, in the order they were stored. 3078 for a missing table.
    Recordset OpenRecordset(const QString& table);

    // Runs one SQL statement with its values bound to ?1, ?2, ...; gives the number of records changed.
    // Values are never written into the statement text.
    int Execute(const QString& sql, const QVariantList& params = {});

    // Transactions nest; Rollback undoes the innermost open one. 3034 without an open transaction. When the
    // engine has rolled the transaction back itself (a full disk), Rollback only ends the level and
    // CommitTrans fails with 3034, keeping the level for the caller's rollback.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const;

private:
    explicit Database(std::shared_ptr<detail::Connection> conn);
    detail::Connection& Conn(const QString& source) const;

    std::shared_ptr<detail::Connection> conn_;
};

}  // namespace platform::dao
