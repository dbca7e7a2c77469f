// Reading and writing table definitions in the SQLite catalogue: table and field lists in creation
// order, field types from the declared column types, indexes named after their kind and table.
#pragma once

#include "platform/dao/sqlite_connection.h"
#include "platform/dao/table_def.h"

#include <optional>

namespace platform::dao::detail {

// Tables in the order they were created (engine tables left out).
QStringList TableNames(const Connection& conn, const QString& source);

// The stored spelling of a table name matched without regard to case, if there is such a table.
std::optional<QString> FindTable(const Connection& conn, const QString& name, const QString& source);

QList<FieldDef> ReadFields(const Connection& conn, const QString& table, const QString& source);
QList<IndexDef> ReadIndexes(const Connection& conn, const QString& table, const QString& source);

// Creates the table with its fields and indexes as one unit: nothing is left of a failed attempt.
void CreateTable(Connection& conn, const TableDef& def, const QString& source);

// Adds an index to an existing table; 3022 when the stored rows already break its uniqueness.
void CreateIndex(Connection& conn, const QString& table, const IndexDef& index, const QString& source);

// DaoError 3125 unless the name is one a table, field or index may bear: 1 to 64 characters,
// no leading blank, no control character, none of . ! ` [ ], and not the engine's row-id names.
void CheckName(const QString& name, const QString& source);

}  // namespace platform::dao::detail
