#include "platform/dao/recordset.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/field_values.h"
#include "platform/dao/filter_sql.h"
#include "platform/dao/schema_catalog.h"
#include "platform/dao/sqlite_connection.h"

#include <QHash>
#include <vector>

namespace platform::dao {

namespace {
const QString kSource = QStringLiteral("dao.Recordset");
const QString kFieldSource = QStringLiteral("dao.Field");
enum class EditMode { None, Add, Edit };
}  // namespace

struct Recordset::State {
    std::shared_ptr<detail::Connection> conn;
    QString table;
    QList<FieldDef> fields;
    QHash<QString, int> byName;  // case-folded name → index
    QList<bool> inPrimaryKey;

    // The records as their row ids, in this recordset's order; pos -1 = BOF, size() = EOF.
    std::vector<qint64> keys;
    qsizetype pos = 0;
    bool onDeleted = false;  // the current record was deleted; pos already points at the next one

    mutable QVariantList row;  // stored values of the current record, loaded on first read
    mutable bool rowLoaded = false;

    EditMode mode = EditMode::None;
    QVariantList buffer;  // stored values of the record being added or edited
    QList<bool> assigned;

    QString sort;
    QString filter;

    detail::Connection& Conn(const QString& source) const
    {
        if (!conn || !conn->IsOpen())
            Raise(err::ObjectClosed, source);
        return *conn;
    }

    qsizetype Count() const { return qsizetype(keys.size()); }

    int IndexOf(const QString& name) const
    {
        const auto it = byName.constFind(name.toCaseFolded());
        if (it == byName.constEnd())
            Raise(err::ItemNotFound, kFieldSource, name);
        return *it;
    }
    void CheckIndex(int index) const
    {
        if (index < 0 || index >= fields.size())
            Raise(err::ItemNotFound, kFieldSource, QString::number(index));
    }

    qint64 CurrentKey() const
    {
        Conn(kSource);
        if (onDeleted)
            Raise(err::RecordDeleted, kSource);
        if (pos < 0 || pos >= Count())
            Raise(err::NoCurrentRecord, kSource);
        return keys[size_t(pos)];
    }

    QString ColumnList() const
    {
        QStringList cols;
        for (const FieldDef& f : fields)
            cols << detail::QuoteName(f.Name);
        return cols.join(QStringLiteral(", "));
    }

    const QVariantList& CurrentRow() const
    {
        const qint64 key = CurrentKey();
        if (!rowLoaded) {
            detail::Statement st(
                Conn(kSource),
                QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(ColumnList(), detail::QuoteName(table)),
                kSource);
            st.Bind({key});
            if (!st.Step())
                Raise(err::RecordDeleted, kSource);  // gone since the recordset was opened
            row.clear();
            for (int i = 0; i < fields.size(); ++i)
                row << st.Column(i);
            rowLoaded = true;
        }
        return row;
    }

    void Moved()
    {
        onDeleted = false;
        rowLoaded = false;
        mode = EditMode::None;
    }

    void StartEdit(EditMode m, QVariantList values)
    {
        mode = m;
        buffer = std::move(values);
        assigned = QList<bool>(fields.size(), false);
    }

    void CheckPrimaryKey() const
    {
        for (int i = 0; i < fields.size(); ++i) {
            const bool written = mode == EditMode::Add || assigned[i];
            if (inPrimaryKey[i] && written && !buffer[i].isValid())
                Raise(err::NullInIndex, kSource);
        }
    }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset::Recordset(std::shared_ptr<detail::Connection> conn, const QString& table) : d_(std::make_unique<State>())
{
    d_->conn = std::move(conn);
    d_->table = table;
    auto& c = d_->Conn(kSource);
    d_->fields = detail::ReadFields(c, table, kSource);
    for (int i = 0; i < d_->fields.size(); ++i)
        d_->byName.insert(d_->fields[i].Name.toCaseFolded(), i);
    d_->inPrimaryKey = QList<bool>(d_->fields.size(), false);
    for (const IndexDef& index : detail::ReadIndexes(c, table, kSource)) {
        if (!index.Primary)
            continue;
        for (const QString& f : index.Fields)
            d_->inPrimaryKey[d_->IndexOf(f)] = true;
    }
    // Row ids only grow (no row id is reused below the largest), so their order is the stored order.
    detail::Statement st(c, QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(detail::QuoteName(table)),
                         kSource);
    while (st.Step())
        d_->keys.push_back(st.ColumnInt64(0));
}

bool Recordset::IsOpen() const { return d_ && d_->conn && d_->conn->IsOpen(); }

void Recordset::Close() { d_.reset(); }

QString Recordset::Name() const { return d_ ? d_->table : QString(); }

// Every public member goes through here: a closed recordset, or one whose database is closed, is 3420.
Recordset::State& Recordset::Checked(const QString& source) const
{
    if (!d_)
        Raise(err::ObjectClosed, source);
    d_->Conn(source);
    return *d_;
}

bool Recordset::Bof() const
{
    State& s = Checked(kSource);
    return !s.onDeleted && (s.Count() == 0 || s.pos < 0);
}

bool Recordset::Eof() const
{
    State& s = Checked(kSource);
    return !s.onDeleted && (s.Count() == 0 || s.pos >= s.Count());
}

void Recordset::MoveFirst()
{
    State& s = Checked(kSource);
    if (s.Count() == 0)
        Raise(err::NoCurrentRecord, kSource);
    s.pos = 0;
    s.Moved();
}

void Recordset::MoveLast()
{
    State& s = Checked(kSource);
    if (s.Count() == 0)
        Raise(err::NoCurrentRecord, kSource);
    s.pos = s.Count() - 1;
    s.Moved();
}

void Recordset::MoveNext()
{
    State& s = Checked(kSource);
    if (s.onDeleted) {
        // The record after the deleted one already stands at pos.
        s.pos = std::min(s.pos, s.Count());
    } else {
        if (s.pos >= s.Count())
            Raise(err::NoCurrentRecord, kSource);
        ++s.pos;
    }
    s.Moved();
}

void Recordset::MovePrevious()
{
    State& s = Checked(kSource);
    if (!s.onDeleted && (s.pos < 0 || s.Count() == 0))
        Raise(err::NoCurrentRecord, kSource);
    s.pos = std::max<qsizetype>(s.pos - 1, -1);
    s.Moved();
}

int Recordset::RecordCount() const
{
    State& s = Checked(kSource);
    return int(s.Count());
}

int Recordset::FieldCount() const
{
    State& s = Checked(kSource);
    return int(s.fields.size());
}

QString Recordset::FieldName(int index) const { return Field(index).Name; }

FieldDef Recordset::Field(int index) const
{
    State& s = Checked(kFieldSource);
    s.CheckIndex(index);
    return s.fields[index];
}

QStringList Recordset::FieldNames() const
{
    State& s = Checked(kFieldSource);
    QStringList names;
    for (const FieldDef& f : s.fields)
        names << f.Name;
    return names;
}

bool Recordset::HasField(const QString& name) const
{
    State& s = Checked(kFieldSource);
    return s.byName.contains(name.toCaseFolded());
}

QVariant Recordset::Value(const QString& name) const
{
    if (!d_)
        Raise(err::ObjectClosed, kFieldSource);
    return Value(d_->IndexOf(name));
}

QVariant Recordset::Value(int index) const
{
    State& s = Checked(kFieldSource);
    s.CheckIndex(index);
    if (s.mode != EditMode::None)
        return FromStorage(s.buffer[index], s.fields[index]);
    return FromStorage(s.CurrentRow()[index], s.fields[index]);
}

QVariant Recordset::StoredValue(const QString& name) const
{
    if (!d_)
        Raise(err::ObjectClosed, kFieldSource);
    State& s = Checked(kFieldSource);
    const int index = d_->IndexOf(name);
    s.CheckIndex(index);
    return s.mode != EditMode::None ? s.buffer[index] : s.CurrentRow()[index];
}

void Recordset::SetValue(const QString& name, const QVariant& value)
{
    if (!d_)
        Raise(err::ObjectClosed, kFieldSource);
    SetValue(d_->IndexOf(name), value);
}

void Recordset::SetValue(int index, const QVariant& value)
{
    State& s = Checked(kFieldSource);
    s.CheckIndex(index);
    if (s.mode == EditMode::None)
        Raise(err::NotInEditMode, kFieldSource);
    s.buffer[index] = ToStorage(value, s.fields[index], kFieldSource);
    s.assigned[index] = true;
}

void Recordset::SetStoredValue(const QString& name, const QVariant& stored)
{
    if (!d_)
        Raise(err::ObjectClosed, kFieldSource);
    State& s = Checked(kFieldSource);
    const int index = d_->IndexOf(name);
    s.CheckIndex(index);
    if (s.mode == EditMode::None)
        Raise(err::NotInEditMode, kFieldSource);
    s.buffer[index] = stored;
    s.assigned[index] = true;
}

void Recordset::AddNew()
{
    State& s = Checked(kSource);
    s.StartEdit(EditMode::Add, QVariantList(s.fields.size()));
}

void Recordset::Edit()
{
    State& s = Checked(kSource);
    s.StartEdit(EditMode::Edit, s.CurrentRow());
}

void Recordset::Update()
{
    State& s = Checked(kSource);
    if (s.mode == EditMode::None)
        Raise(err::NotInEditMode, kSource);
    s.CheckPrimaryKey();
    QStringList columns;
    QStringList marks;
    QVariantList params;
    for (int i = 0; i < s.fields.size(); ++i) {
        if (!s.assigned[i])
            continue;
        params << s.buffer[i];
        columns << detail::QuoteName(s.fields[i].Name);
        marks << QStringLiteral("?%1").arg(params.size());
    }
    auto& conn = s.Conn(kSource);
    const QString table = detail::QuoteName(s.table);
    if (s.mode == EditMode::Add) {
        const QString sql = columns.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        conn.Exec(sql, params, kSource);
        const bool atEof = s.pos >= s.Count();
        s.keys.push_back(conn.LastInsertRowId());
        if (atEof && !s.onDeleted)
            s.pos = s.Count();  // still after the last record
    } else if (!columns.isEmpty()) {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets << columns[i] + QStringLiteral(" = ") + marks[i];
        params << s.CurrentKey();
        conn.Exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                      .arg(table, sets.join(QStringLiteral(", ")))
                      .arg(params.size()),
                  params, kSource);
    }
    s.mode = EditMode::None;
    s.buffer.clear();
    s.rowLoaded = false;
}

void Recordset::CancelUpdate()
{
    State& s = Checked(kSource);
    if (s.mode == EditMode::None)
        Raise(err::NotInEditMode, kSource);
    s.mode = EditMode::None;
    s.buffer.clear();
}

bool Recordset::IsEditing() const { return d_ && d_->mode != EditMode::None; }

void Recordset::Delete()
{
    State& s = Checked(kSource);
    const qint64 key = s.CurrentKey();
    s.mode = EditMode::None;
    s.Conn(kSource).Exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(detail::QuoteName(s.table)), {key},
                         kSource);
    s.keys.erase(s.keys.begin() + s.pos);
    s.onDeleted = true;
    s.rowLoaded = false;
}

QString Recordset::Sort() const { return d_ ? d_->sort : QString(); }
QString Recordset::Filter() const { return d_ ? d_->filter : QString(); }

void Recordset::SetSort(const QString& sort)
{
    State& s = Checked(kSource);
    s.sort = sort;
}

void Recordset::SetFilter(const QString& filter)
{
    State& s = Checked(kSource);
    s.filter = filter;
}

Recordset Recordset::OpenRecordset() const
{
    State& s = Checked(kSource);
    const QString alias = QStringLiteral("r");
    // This recordset's keys go in as one JSON array: the join keeps its records, k.key their order.
    QStringList keyTexts;
    keyTexts.reserve(qsizetype(s.keys.size()));
    for (qint64 k : s.keys)
        keyTexts << QString::number(k);
    QVariantList params{QLatin1Char('[') + keyTexts.join(QLatin1Char(',')) + QLatin1Char(']')};

    QString sql = QStringLiteral("SELECT r.rowid FROM json_each(?1) AS k JOIN %1 AS r ON r.rowid = k.value")
                      .arg(detail::QuoteName(s.table));
    if (!s.filter.trimmed().isEmpty()) {
        const detail::SqlFragment where = detail::FilterToSql(s.filter, s.fields, alias, 2, kSource);
        sql += QStringLiteral(" WHERE ") + where.Sql;
        params += where.Params;
    }
    sql += QStringLiteral(" ORDER BY ");
    if (!s.sort.trimmed().isEmpty())
        sql += detail::SortToSql(s.sort, s.fields, alias, kSource) + QStringLiteral(", ");
    sql += QStringLiteral("k.key");

    Recordset child;
    child.d_ = std::make_unique<State>();
    State& c = *child.d_;
    c.conn = s.conn;
    c.table = s.table;
    c.fields = s.fields;
    c.byName = s.byName;
    c.inPrimaryKey = s.inPrimaryKey;
    detail::Statement st(s.Conn(kSource), sql, kSource);
    st.Bind(params);
    while (st.Step())
        c.keys.push_back(st.ColumnInt64(0));
    return child;
}

}  // namespace platform::dao
