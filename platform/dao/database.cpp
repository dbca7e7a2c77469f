#include "platform/dao/database.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/field_values.h"
#include "platform/dao/schema_catalog.h"
#include "platform/dao/sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace platform::dao {

namespace {

const QString kSource = QStringLiteral("dao.Database");
const QString kTransactionUndone =
    QStringLiteral("トランザクションはデータベースによって既に取り消されているため、コミットできません。");

// Opens the file and sets the connection up; on failure the handle is closed and DaoError thrown.
std::shared_ptr<detail::Connection> Connect(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    auto conn = std::make_shared<detail::Connection>(db, path);  // closes db on every way out
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_CANTOPEN)
            Raise(err::CannotOpen, kSource, path);
        detail::ThrowEngineError(db, rc, kSource);
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_extended_result_codes(db, 1);
    // One self-contained file between sessions: the rollback journal, never a write-ahead log.
    conn->Exec(QStringLiteral("PRAGMA journal_mode = DELETE"), {}, kSource);
    return conn;
}

QString SavepointName(int depth) { return QStringLiteral("dao_trans_%1").arg(depth); }

// Some failures (a full disk, an I/O error) make the engine roll the whole transaction back itself before it
// reports them; the levels begun here are then ended already.
bool EngineEndedTransaction(const detail::Connection& conn)
{
    return sqlite3_get_autocommit(conn.Handle(kSource)) != 0;
}

}  // namespace

Database::Database() = default;
Database::Database(std::shared_ptr<detail::Connection> conn) : conn_(std::move(conn)) {}
Database::~Database() { Close(); }
Database::Database(Database&&) noexcept = default;

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        Close();
        conn_ = std::move(other.conn_);
    }
    return *this;
}

Database Database::Create(const QString& path, const QString& /*locale*/)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.absoluteDir().exists())
        Raise(err::InvalidPath, kSource, path);
    if (info.exists() || info.isSymLink())
        Raise(err::DatabaseExists, kSource, path);
    auto conn = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        // Writing the header makes the file exist at once, as a created database does.
        conn->Exec(QStringLiteral("PRAGMA user_version = 1"), {}, kSource);
    } catch (...) {
        conn->Close();
        QFile::remove(path);
        throw;
    }
    return Database(std::move(conn));
}

Database Database::Open(const QString& path, bool readOnly)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        Raise(err::FileNotFound, kSource, path);
    auto conn = Connect(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    // Reading the catalogue tells a database from any other file.
    detail::TableNames(*conn, kSource);
    return Database(std::move(conn));
}

bool Database::IsOpen() const { return conn_ && conn_->IsOpen(); }

QString Database::Name() const { return conn_ ? conn_->Path() : QString(); }

void Database::Close()
{
    if (conn_)
        conn_->Close();
    conn_.reset();
}

detail::Connection& Database::Conn(const QString& source) const
{
    if (!IsOpen())
        Raise(err::ObjectClosed, source);
    return *conn_;
}

QStringList Database::TableNames() const { return detail::TableNames(Conn(kSource), kSource); }

bool Database::HasTable(const QString& name) const
{
    return detail::FindTable(Conn(kSource), name, kSource).has_value();
}

TableDef Database::GetTableDef(const QString& name) const
{
    const QString source = QStringLiteral("dao.TableDef");
    auto& conn = Conn(source);
    const auto table = detail::FindTable(conn, name, source);
    if (!table)
        Raise(err::ItemNotFound, source, name);
    TableDef def(*table);
    def.Fields = detail::ReadFields(conn, *table, source);
    def.Indexes = detail::ReadIndexes(conn, *table, source);
    return def;
}

void Database::AppendTableDef(const TableDef& def)
{
    const QString source = QStringLiteral("dao.TableDefs");
    detail::CreateTable(Conn(source), def, source);
}

bool Database::AppendField(const QString& table, const FieldDef& field)
{
    const QString source = QStringLiteral("dao.Fields");
    auto& conn = Conn(source);
    const TableDef def = GetTableDef(table);
    if (def.FindField(field.Name))
        return false;
    detail::CheckName(field.Name, source);
    conn.Exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                  .arg(detail::QuoteName(def.Name), detail::QuoteName(field.Name), DeclaredType(field)),
              {}, source);
    return true;
}

void Database::AppendIndex(const QString& table, const IndexDef& index)
{
    const QString source = QStringLiteral("dao.Indexes");
    const TableDef def = GetTableDef(table);
    detail::CreateIndex(Conn(source), def.Name, index, source);
}

void Database::DeleteTableDef(const QString& name)
{
    const QString source = QStringLiteral("dao.TableDefs");
    const TableDef def = GetTableDef(name);
    Conn(source).Exec(QStringLiteral("DROP TABLE %1").arg(detail::QuoteName(def.Name)), {}, source);
}

Recordset Database::OpenRecordset(const QString& table)
{
    const QString source = QStringLiteral("dao.Recordset");
    auto& conn = Conn(source);
    const auto stored = detail::FindTable(conn, table, source);
    if (!stored)
        Raise(err::TableNotFound, source, table);
    return Recordset(conn_, *stored);
}

int Database::Execute(const QString& sql, const QVariantList& params)
{
    return Conn(kSource).Exec(sql, params, kSource);
}

void Database::BeginTrans()
{
    auto& conn = Conn(kSource);
    conn.Exec(conn.TransactionDepth == 0 ? QStringLiteral("BEGIN")
                                         : QStringLiteral("SAVEPOINT ") + SavepointName(conn.TransactionDepth),
              {}, kSource);
    ++conn.TransactionDepth;
}

void Database::CommitTrans()
{
    auto& conn = Conn(kSource);
    if (conn.TransactionDepth == 0)
        Raise(err::NotCommitted, kSource);
    // The level stays counted, so that the caller's rollback after this failure ends it.
    if (EngineEndedTransaction(conn))
        throw DaoError(err::NotCommitted, kTransactionUndone, kSource);
    const int depth = conn.TransactionDepth - 1;
    conn.Exec(depth == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + SavepointName(depth), {}, kSource);
    conn.TransactionDepth = depth;
}

void Database::Rollback()
{
    auto& conn = Conn(kSource);
    if (conn.TransactionDepth == 0)
        Raise(err::NotCommitted, kSource);
    const int depth = conn.TransactionDepth - 1;
    // A transaction the engine has undone itself leaves only the level to end, as each caller rolls back.
    if (!EngineEndedTransaction(conn)) {
        if (depth == 0) {
            conn.Exec(QStringLiteral("ROLLBACK"), {}, kSource);
        } else {
            conn.Exec(QStringLiteral("ROLLBACK TO ") + SavepointName(depth), {}, kSource);
            conn.Exec(QStringLiteral("RELEASE ") + SavepointName(depth), {}, kSource);
        }
    }
    conn.TransactionDepth = depth;
}

int Database::TransactionDepth() const { return IsOpen() ? conn_->TransactionDepth : 0; }

}  // namespace platform::dao
