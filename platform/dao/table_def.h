// Table definitions: typed fields and indexes, built before a table is appended to a database
// and read back from an existing one.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace platform::dao {

// Field types, numbered as the program's type constants number them.
enum class FieldType : int {
    Boolean = 1,
    Integer = 3,  // 16-bit signed
    Long = 4,     // 32-bit signed
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
};

// A text field created without a size gets the largest size a text field may have.
inline constexpr int MaxTextSize = 255;

struct FieldDef {
    QString Name;
    FieldType Type = FieldType::Text;
    int Size = 0;  // text fields only; 0 = MaxTextSize
};

struct IndexDef {
    QString Name;
    QStringList Fields;
    bool Primary = false;  // primary implies unique and no Null in its fields
    bool Unique = false;
};

struct TableDef {
    QString Name;
    QList<FieldDef> Fields;
    QList<IndexDef> Indexes;

    TableDef() = default;
    explicit TableDef(QString name) : Name(std::move(name)) {}

    // Appends a field definition; returns *this so a table reads as one expression.
    TableDef& AddField(const QString& name, FieldType type, int size = 0)
    {
        Fields.append(FieldDef{name, type, size});
        return *this;
    }
    TableDef& AddIndex(const QString& name, const QStringList& fields, bool primary, bool unique = false)
    {
        Indexes.append(IndexDef{name, fields, primary, unique || primary});
        return *this;
    }
    // The field of that name (case-insensitive), or nullptr.
    const FieldDef* FindField(const QString& name) const
    {
        for (const FieldDef& f : Fields)
            if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    }
};

}  // namespace platform::dao
