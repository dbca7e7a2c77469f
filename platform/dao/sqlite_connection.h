// The open SQLite handle shared by a Database and the recordsets opened from it, and a statement
// wrapper that binds every value as a parameter and turns engine failures into DaoError.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <list>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::dao::detail {

class Connection {
public:
    Connection(sqlite3* handle, QString path) : handle_(handle), path_(std::move(path)) {}
    ~Connection() { Close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The handle, or DaoError 3420 once the database is closed.
    sqlite3* Handle(const QString& source) const;
    bool IsOpen() const { return handle_ != nullptr; }
    const QString& Path() const { return path_; }
    void Close();

    // Runs a statement that returns no rows; gives the number of rows it changed.
    int Exec(const QString& sql, const QVariantList& params, const QString& source);
    std::int64_t LastInsertRowId() const;

    int TransactionDepth = 0;

    // Prepared statements kept for reuse, by their text: a recordset runs the same few statements once per
    // record, and preparing one costs more than running it. A statement is taken out while in use and
    // comes back reset, holding no lock; Close finalizes them all, so the file is released as before.
    sqlite3_stmt* TakePrepared(const QString& sql) const;
    void KeepPrepared(const QString& sql, sqlite3_stmt* stmt) const;

private:
    void FinalizeKept() const;

    sqlite3* handle_;
    QString path_;
    mutable std::list<std::pair<QString, sqlite3_stmt*>> kept_;  // most recently used first
};

class Statement {
public:
    Statement(const Connection& conn, const QString& sql, const QString& source);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds storage values (invalid = NULL, integers, doubles, texts) to ?1, ?2, ...
    void Bind(const QVariantList& params);
    // Steps once: true while a row is ready.
    bool Step();
    int ColumnCount() const;
    QVariant Column(int i) const;  // NULL → invalid, INTEGER → qlonglong, REAL → double, TEXT → QString
    std::int64_t ColumnInt64(int i) const;

private:
    const Connection& conn_;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    QString source_;
};

// The DaoError for the engine's last failure on db (duplicate key 3022, locked 3218, ...).
[[noreturn]] void ThrowEngineError(sqlite3* db, int rc, const QString& source);

// A table or field name quoted for SQL, inner double quotes doubled.
QString QuoteName(const QString& name);

}  // namespace platform::dao::detail
