#include "platform/dao/schema_catalog.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/field_values.h"

namespace platform::dao::detail {

namespace {

// Index names are unique per database in SQLite but per table here, so the stored name carries the
// table and the kind: "pk.<table>.<index>", "ux.…" (unique) or "ix.…". Names never hold a dot.
QString StoredIndexName(const QString& table, const IndexDef& index)
{
    const QString kind = index.Primary  ? QStringLiteral("pk")
                         : index.Unique ? QStringLiteral("ux")
                                        : QStringLiteral("ix");
    return kind + QLatin1Char('.') + table + QLatin1Char('.') + index.Name;
}

QString FieldList(const QString& table, const QStringList& fields, const QList<FieldDef>& known, const QString& source)
{
    QStringList quoted;
    for (const QString& f : fields) {
        const FieldDef* def = nullptr;
        for (const FieldDef& k : known)
            if (k.Name.compare(f, Qt::CaseInsensitive) == 0)
                def = &k;
        if (!def)
            Raise(err::ItemNotFound, source, f);
        quoted << QuoteName(def->Name);
    }
    if (quoted.isEmpty())
        Raise(err::NoFields, source, table);
    return quoted.join(QStringLiteral(", "));
}

void CreateIndexStatement(Connection& conn, const QString& table, const IndexDef& index, const QList<FieldDef>& fields,
                          const QString& source)
{
    CheckName(index.Name, source);
    const QString sql = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                            .arg(index.Primary || index.Unique ? QStringLiteral("UNIQUE ") : QString(),
                                 QuoteName(StoredIndexName(table, index)), QuoteName(table),
                                 FieldList(table, index.Fields, fields, source));
    conn.Exec(sql, {}, source);
}

// Runs body inside a savepoint so that a failure leaves the catalogue as it was.
template <typename Body> void AsOneUnit(Connection& conn, const QString& source, Body body)
{
    conn.Exec(QStringLiteral("SAVEPOINT dao_schema"), {}, source);
    try {
        body();
    } catch (...) {
        conn.Exec(QStringLiteral("ROLLBACK TO dao_schema"), {}, source);
        conn.Exec(QStringLiteral("RELEASE dao_schema"), {}, source);
        throw;
    }
    conn.Exec(QStringLiteral("RELEASE dao_schema"), {}, source);
}

}  // namespace

QStringList TableNames(const Connection& conn, const QString& source)
{
    Statement st(conn,
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
                 source);
    QStringList names;
    while (st.Step())
        names << st.Column(0).toString();
    return names;
}

std::optional<QString> FindTable(const Connection& conn, const QString& name, const QString& source)
{
    for (const QString& t : TableNames(conn, source))
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

QList<FieldDef> ReadFields(const Connection& conn, const QString& table, const QString& source)
{
    Statement st(conn, QStringLiteral("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid"), source);
    st.Bind({table});
    QList<FieldDef> fields;
    while (st.Step())
        fields << FieldFromDeclaredType(st.Column(0).toString(), st.Column(1).toString());
    return fields;
}

QList<IndexDef> ReadIndexes(const Connection& conn, const QString& table, const QString& source)
{
    Statement st(conn,
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 "
                                "AND sql IS NOT NULL ORDER BY rowid"),
                 source);
    st.Bind({table});
    QList<IndexDef> indexes;
    while (st.Step()) {
        const QString stored = st.Column(0).toString();
        IndexDef def;
        const QString prefix = stored.section(QLatin1Char('.'), 0, 0);
        def.Primary = prefix == u"pk";
        def.Unique = def.Primary || prefix == u"ux";
        def.Name = stored.section(QLatin1Char('.'), 2);
        if (def.Name.isEmpty())
            def.Name = stored;  // an index this layer did not make
        Statement cols(conn, QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"), source);
        cols.Bind({stored});
        while (cols.Step())
            def.Fields << cols.Column(0).toString();
        indexes << def;
    }
    return indexes;
}

void CreateTable(Connection& conn, const TableDef& def, const QString& source)
{
    CheckName(def.Name, source);
    if (def.Fields.isEmpty())
        Raise(err::NoFields, source, def.Name);
    if (FindTable(conn, def.Name, source))
        Raise(err::TableExists, source, def.Name);

    QStringList notNull;  // fields of the primary index may not hold Null
    for (const IndexDef& index : def.Indexes)
        if (index.Primary)
            notNull << index.Fields;

    QStringList columns;
    for (int i = 0; i < def.Fields.size(); ++i) {
        const FieldDef& f = def.Fields[i];
        CheckName(f.Name, source);
        for (int j = 0; j < i; ++j)
            if (def.Fields[j].Name.compare(f.Name, Qt::CaseInsensitive) == 0)
                Raise(err::FieldDefinedTwice, source, f.Name);
        QString column = QuoteName(f.Name) + QLatin1Char(' ') + DeclaredType(f);
        if (notNull.contains(f.Name, Qt::CaseInsensitive))
            column += QStringLiteral(" NOT NULL");
        columns << column;
    }
    AsOneUnit(conn, source, [&] {
        conn.Exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteName(def.Name), columns.join(QStringLiteral(", "))),
                  {}, source);
        for (const IndexDef& index : def.Indexes)
            CreateIndexStatement(conn, def.Name, index, def.Fields, source);
    });
}

void CreateIndex(Connection& conn, const QString& table, const IndexDef& index, const QString& source)
{
    const QList<FieldDef> fields = ReadFields(conn, table, source);
    AsOneUnit(conn, source, [&] { CreateIndexStatement(conn, table, index, fields, source); });
}

void CheckName(const QString& name, const QString& source)
{
    bool ok = !name.isEmpty() && name.size() <= 64 && !name.startsWith(QLatin1Char(' '));
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || QStringView(u".!`[]").contains(c))
            ok = false;
    }
    // The engine's own row-id names would hide the stored order this layer relies on.
    for (const char* reserved : {"rowid", "oid", "_rowid_"})
        if (name.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0)
            ok = false;
    if (!ok)
        Raise(err::InvalidName, source, name);
}

}  // namespace platform::dao::detail
