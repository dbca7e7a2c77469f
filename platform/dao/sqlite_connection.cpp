#include "platform/dao/sqlite_connection.h"

#include "platform/dao/dao_error.h"

#include <sqlite3.h>

namespace platform::dao::detail {

sqlite3* Connection::Handle(const QString& source) const
{
    if (!handle_)
        Raise(err::ObjectClosed, source);
    return handle_;
}

void Connection::Close()
{
    if (!handle_)
        return;
    // Statements in use never outlive a call and kept ones are finalized, so the file is released here;
    // an open transaction is rolled back.
    FinalizeKept();
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
    TransactionDepth = 0;
}

int Connection::Exec(const QString& sql, const QVariantList& params, const QString& source)
{
    Statement st(*this, sql, source);
    st.Bind(params);
    while (st.Step()) {
    }
    return sqlite3_changes(handle_);
}

std::int64_t Connection::LastInsertRowId() const { return sqlite3_last_insert_rowid(handle_); }

namespace {

constexpr std::size_t kKeptStatements = 24;

// Only statements on the data are kept: the others run once, or change the schema or transaction state.
bool WorthKeeping(const QString& sql)
{
    for (const char* verb : {"SELECT ", "INSERT ", "UPDATE ", "DELETE "})
        if (sql.startsWith(QLatin1String(verb)))
            return true;
    return false;
}

}  // namespace

sqlite3_stmt* Connection::TakePrepared(const QString& sql) const
{
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->first == sql) {
            sqlite3_stmt* stmt = it->second;
            kept_.erase(it);
            return stmt;
        }
    }
    return nullptr;
}

void Connection::KeepPrepared(const QString& sql, sqlite3_stmt* stmt) const
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!handle_ || !WorthKeeping(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    // A statement prepared twice, both copies in use at once, is kept once.
    if (sqlite3_stmt* twin = TakePrepared(sql))
        sqlite3_finalize(twin);
    kept_.emplace_front(sql, stmt);
    if (kept_.size() > kKeptStatements) {
        sqlite3_finalize(kept_.back().second);
        kept_.pop_back();
    }
}

void Connection::FinalizeKept() const
{
    for (const auto& [sql, stmt] : kept_)
        sqlite3_finalize(stmt);
    kept_.clear();
}

void ThrowEngineError(sqlite3* db, int rc, const QString& source)
{
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    switch (ext) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: Raise(err::DuplicateKey, source);
    case SQLITE_CONSTRAINT_NOTNULL: Raise(err::NullInIndex, source);
    default: break;
    }
    switch (ext & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: Raise(err::Locked, source);
    case SQLITE_READONLY: Raise(err::ReadOnly, source);
    case SQLITE_FULL: Raise(err::DiskFull, source);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: Raise(err::UnrecognizedFormat, source, text);
    case SQLITE_IOERR: Raise(err::DiskError, source);
    case SQLITE_CANTOPEN: Raise(err::CannotOpen, source, text);
    default: throw DaoError(err::EngineError, ErrorMessage(err::EngineError, text), source);
    }
}

Statement::Statement(const Connection& conn, const QString& sql, const QString& source)
    : conn_(conn), db_(conn.Handle(source)), sql_(sql), source_(source)
{
    stmt_ = conn.TakePrepared(sql);
    if (stmt_)
        return;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        ThrowEngineError(db_, rc, source_);
    }
}

Statement::~Statement()
{
    if (stmt_)
        conn_.KeepPrepared(sql_, stmt_);
}

void Statement::Bind(const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        int rc;
        const auto bindText = [&](const QString& text) {
            const QByteArray utf8 = text.toUtf8();
            return sqlite3_bind_text(stmt_, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        };
        switch (v.isValid() && !v.isNull() ? v.metaType().id() : QMetaType::UnknownType) {
        case QMetaType::UnknownType: rc = sqlite3_bind_null(stmt_, i + 1); break;
        case QMetaType::Double:
        case QMetaType::Float: rc = sqlite3_bind_double(stmt_, i + 1, v.toDouble()); break;
        case QMetaType::Bool: rc = sqlite3_bind_int64(stmt_, i + 1, v.toBool() ? -1 : 0); break;
        case QMetaType::QString: rc = bindText(v.toString()); break;
        case QMetaType::QDate: rc = bindText(v.toDate().toString(Qt::ISODate)); break;
        case QMetaType::QDateTime: rc = bindText(v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))); break;
        default:
            if (v.canConvert<qlonglong>() && v.metaType().id() != QMetaType::QByteArray) {
                rc = sqlite3_bind_int64(stmt_, i + 1, v.toLongLong());
            } else {
                rc = bindText(v.toString());
            }
        }
        if (rc != SQLITE_OK)
            ThrowEngineError(db_, rc, source_);
    }
}

bool Statement::Step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    ThrowEngineError(db_, rc, source_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

QVariant Statement::Column(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, i);
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        return QByteArray(p, sqlite3_column_bytes(stmt_, i));
    }
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i));
    }
    }
}

std::int64_t Statement::ColumnInt64(int i) const { return sqlite3_column_int64(stmt_, i); }

QString QuoteName(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace platform::dao::detail
