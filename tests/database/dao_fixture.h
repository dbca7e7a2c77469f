// A temporary folder for database files, a small master-style table, and a way to read an error number.
#pragma once

#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

namespace dao_test {

using namespace platform::dao;

// The error number a call throws, 0 when it throws none.
template <typename F> int ErrorOf(F&& call)
{
    try {
        call();
    } catch (const DaoError& e) {
        return e.Number();
    }
    return 0;
}

class DaoTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // A fresh database holding table 部材 (No primary, 分類CD, 名前, 値 Single, 順), open for the test.
    Database NewDatabase(const QString& name = QStringLiteral("test.mdb"))
    {
        Database db = Database::Create(PathOf(name), LangJapanese);
        db.AppendTableDef(TableDef(QStringLiteral("部材"))
                              .AddField(QStringLiteral("No"), FieldType::Integer)
                              .AddField(QStringLiteral("分類CD"), FieldType::Integer)
                              .AddField(QStringLiteral("名前"), FieldType::Text)
                              .AddField(QStringLiteral("値"), FieldType::Single)
                              .AddField(QStringLiteral("順"), FieldType::Integer)
                              .AddIndex(QStringLiteral("No"), {QStringLiteral("No")}, true));
        return db;
    }

    // Appends rows of (No, 分類CD, 名前, 値, 順).
    static void AddRows(Recordset& rs, std::initializer_list<QVariantList> rows)
    {
        for (const QVariantList& row : rows) {
            rs.AddNew();
            for (int i = 0; i < row.size(); ++i)
                rs.SetValue(i, row[i]);
            rs.Update();
        }
    }

    // One field of every record, first to last, as text.
    static QStringList Column(Recordset& rs, const QString& field)
    {
        QStringList values;
        if (rs.RecordCount() > 0)
            rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext())
            values << rs.Value(field).toString();
        return values;
    }

    QTemporaryDir dir_;
};

}  // namespace dao_test
