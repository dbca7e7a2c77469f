// Reads the schema file that new project databases are built from: table by table, the fields and
// their type words ("tbl,基本データ" / "fld,工事名,text" / ... / "end", and a final "end").
// Pure: the text goes in, the table definitions and the texts of the boxes to show come out.
#pragma once

#include "platform/dao/table_def.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

// The reader's three flags (each 1 or 0); their combinations name its states.
struct SchemaFlags {
    int betweenTables = 1;
    int tableOpen = 0;
    int fieldSeen = 0;

    bool operator==(const SchemaFlags&) const = default;
};

inline constexpr SchemaFlags kBetweenTables{1, 0, 0};
inline constexpr SchemaFlags kTableOpened{0, 1, 0};
inline constexpr SchemaFlags kTableWithFields{0, 1, 1};
inline constexpr SchemaFlags kSchemaFinished{1, 1, 1};
inline constexpr SchemaFlags kSchemaFailed{0, 0, 0};

// Sets all three flags to 0: the reader has failed.
void ResetSchemaFlags(int& betweenTables, int& tableOpen, int& fieldSeen);

struct SchemaReadResult {
    SchemaFlags state;                      // where reading stopped
    QList<platform::dao::TableDef> tables;  // every table closed by its "end", in file order
    QStringList messages;                   // one box each, in order; empty when the schema is usable

    // A failed schema builds no database. Reading that ran off the end of the file is usable: the
    // tables closed so far stand, a table left open is dropped.
    bool ok() const { return !(state == kSchemaFailed); }
};

// Reads the schema text item by item (items separated by commas or line ends, optionally quoted).
SchemaReadResult ReadSchemaText(const QString& text);

// The same from the file's bytes (code page 932); bytes that are not code page 932 fail.
SchemaReadResult ReadSchemaBytes(const QByteArray& bytes);

namespace schema_messages {
QString FileMissing(const QString& schemaPath);
QString TableOutOfPlace(const QString& lastName);
QString FieldOutOfPlace(const QString& lastName);
QString BadFieldType(const QString& typeWord);
QString EndOutOfPlace();
QString BuildFailed();
}  // namespace schema_messages

}  // namespace quorvel
