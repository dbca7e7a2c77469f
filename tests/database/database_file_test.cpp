// Creating, opening and closing database files, table definitions and transactions.
#include "dao_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dao_test {
namespace {

class DatabaseFileTest : public DaoTest {};

TEST_F(DatabaseFileTest, CreateAndOpenReportTheirErrorNumbers)
{
    QFile text(PathOf("note.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database at all, just some text that is long enough to be read as a header\n");
    text.close();
    QDir(dir_.path()).mkdir("folder");
    NewDatabase("exists.mdb").Close();

    struct Case {
        const char* what;
        std::function<void()> call;
        int number;
    };
    const std::vector<Case> cases{
        {"create over a file", [&] { Database::Create(PathOf("exists.mdb")); }, err::DatabaseExists},
        {"create over a folder", [&] { Database::Create(PathOf("folder")); }, err::DatabaseExists},
        {"create in a missing folder", [&] { Database::Create(PathOf("nowhere/x.mdb")); }, err::InvalidPath},
        {"open a missing file", [&] { Database::Open(PathOf("missing.mdb")); }, err::FileNotFound},
        {"open a folder", [&] { Database::Open(PathOf("folder")); }, err::FileNotFound},
        {"create with an empty name", [&] { Database::Create(QString()); }, err::InvalidPath},
        {"open an empty name", [&] { Database::Open(QString()); }, err::FileNotFound},
        {"open a text file", [&] { Database::Open(PathOf("note.txt")); }, err::UnrecognizedFormat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.call), c.number) << c.what;
    EXPECT_FALSE(QFileInfo::exists(PathOf("missing.mdb"))) << "open never creates";
    EXPECT_FALSE(QFileInfo::exists(PathOf("nowhere")));
}

TEST_F(DatabaseFileTest, CreatedFileExistsAtOnceAndUsesTheRollbackJournal)
{
    Database db = NewDatabase();
    EXPECT_TRUE(QFileInfo(PathOf("test.mdb")).size() > 0);
    Recordset rs = db.OpenRecordset("部材");
    AddRows(rs, {{1, 1, "a", 1.5, 1}});
    rs.Close();
    db.Close();
    // Byte 18 of the header is 1 for the rollback journal, 2 for a write-ahead log.
    QFile f(PathOf("test.mdb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(20).at(18), 1);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"test.mdb"}) << "no journal or log left behind";
}

TEST_F(DatabaseFileTest, ClosingTheDatabaseEndsItsRecordsets)
{
    Recordset rs;
    {
        Database db = NewDatabase();
        rs = db.OpenRecordset("部材");
        EXPECT_TRUE(rs.IsOpen());
    }  // the destructor closes the file
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(ErrorOf([&] { rs.RecordCount(); }), err::ObjectClosed);
    Database closed;
    EXPECT_EQ(ErrorOf([&] { closed.OpenRecordset("部材"); }), err::ObjectClosed);
    EXPECT_NO_THROW(closed.Close());
}

TEST_F(DatabaseFileTest, TableDefinitionsReadBackInOrderWithTheirTypes)
{
    Database db = NewDatabase();
    db.AppendTableDef(TableDef("型")
                          .AddField("真偽", FieldType::Boolean)
                          .AddField("整数", FieldType::Integer)
                          .AddField("長整数", FieldType::Long)
                          .AddField("単精度", FieldType::Single)
                          .AddField("倍精度", FieldType::Double)
                          .AddField("日付", FieldType::Date)
                          .AddField("文字", FieldType::Text, 20)
                          .AddField("文字既定", FieldType::Text)
                          .AddField("メモ", FieldType::Memo));
    EXPECT_EQ(db.TableNames(), (QStringList{"部材", "型"}));
    db.Close();

    db = Database::Open(PathOf("test.mdb"));
    const TableDef def = db.GetTableDef("型");
    const std::vector<std::tuple<QString, FieldType, int>> expected{
        {"真偽", FieldType::Boolean, 0},  {"整数", FieldType::Integer, 0},
        {"長整数", FieldType::Long, 0},   {"単精度", FieldType::Single, 0},
        {"倍精度", FieldType::Double, 0}, {"日付", FieldType::Date, 0},
        {"文字", FieldType::Text, 20},    {"文字既定", FieldType::Text, MaxTextSize},
        {"メモ", FieldType::Memo, 0}};
    ASSERT_EQ(def.Fields.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(def.Fields[i].Name, std::get<0>(expected[i]));
        EXPECT_EQ(def.Fields[i].Type, std::get<1>(expected[i])) << i;
        EXPECT_EQ(def.Fields[i].Size, std::get<2>(expected[i])) << i;
    }
    const TableDef members = db.GetTableDef("部材");
    ASSERT_EQ(members.Indexes.size(), 1);
    EXPECT_EQ(members.Indexes[0].Name, "No");
    EXPECT_TRUE(members.Indexes[0].Primary);
    EXPECT_EQ(members.Indexes[0].Fields, QStringList{"No"});
    EXPECT_EQ(ErrorOf([&] { db.GetTableDef("無い"); }), err::ItemNotFound);
}

TEST_F(DatabaseFileTest, BadTableDefinitionsLeaveNothingBehind)
{
    Database db = NewDatabase();
    struct Case {
        const char* what;
        TableDef def;
        int number;
    };
    const std::vector<Case> cases{
        {"existing table", TableDef("部材").AddField("x", FieldType::Text), err::TableExists},
        {"a new table", TableDef("ab").AddField("x", FieldType::Text), 0},
        {"same name again", TableDef("AB").AddField("x", FieldType::Text), err::TableExists},
        {"no fields", TableDef("空"), err::NoFields},
        {"field twice", TableDef("二重").AddField("x", FieldType::Text).AddField("X", FieldType::Long),
         err::FieldDefinedTwice},
        {"dot in a name", TableDef("a.b").AddField("x", FieldType::Text), err::InvalidName},
        {"row-id name", TableDef("c").AddField("rowid", FieldType::Long), err::InvalidName},
        {"index on a missing field", TableDef("索引").AddField("x", FieldType::Text).AddIndex("i", {"y"}, false),
         err::ItemNotFound},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { db.AppendTableDef(c.def); }), c.number) << c.what;
    EXPECT_EQ(db.TableNames(), (QStringList{"部材", "ab"})) << "a failed table leaves no trace";
}

TEST_F(DatabaseFileTest, AppendingAnExistingFieldFailsQuietly)
{
    Database db = NewDatabase();
    Recordset rs = db.OpenRecordset("部材");
    AddRows(rs, {{1, 1, "a", 1, 1}});
    rs.Close();

    EXPECT_TRUE(db.AppendField("部材", {"崩壊時印刷", FieldType::Integer}));
    EXPECT_FALSE(db.AppendField("部材", {"崩壊時印刷", FieldType::Integer}));
    EXPECT_FALSE(db.AppendField("部材", {"no", FieldType::Text}));
    EXPECT_EQ(ErrorOf([&] { db.AppendField("無い", {"x", FieldType::Text}); }), err::ItemNotFound);

    rs = db.OpenRecordset("部材");
    EXPECT_EQ(rs.FieldCount(), 6);
    EXPECT_EQ(rs.FieldName(5), "崩壊時印刷");
    EXPECT_TRUE(rs.Value("崩壊時印刷").isNull()) << "an added field is Null in existing records";
}

TEST_F(DatabaseFileTest, TransactionsCommitAndRollBack)
{
    Database db = NewDatabase();
    Recordset rs = db.OpenRecordset("部材");
    db.BeginTrans();
    AddRows(rs, {{1, 1, "kept", 1, 1}});
    db.CommitTrans();

    db.BeginTrans();
    AddRows(rs, {{2, 1, "outer", 1, 2}});
    db.BeginTrans();
    AddRows(rs, {{3, 1, "inner", 1, 3}});
    db.Rollback();  // only the inner one
    EXPECT_EQ(db.TransactionDepth(), 1);
    db.Rollback();
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }), err::NotCommitted);
    EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), err::NotCommitted);

    Recordset fresh = db.OpenRecordset("部材");
    EXPECT_EQ(Column(fresh, "名前"), QStringList{"kept"});

    db.BeginTrans();
    AddRows(fresh, {{4, 1, "open at close", 1, 4}});
    db.Close();  // an open transaction is rolled back
    db = Database::Open(PathOf("test.mdb"));
    fresh = db.OpenRecordset("部材");
    EXPECT_EQ(Column(fresh, "名前"), QStringList{"kept"});
}

// A write that finds the disk full (here: the file at its page limit) is reported after the engine has undone
// the whole transaction itself. The callers' rollbacks then only end their levels, so the error they pass on
// is the full disk, and the count of open transactions is right again; a commit in its place fails and
// leaves its level to the rollback.
TEST_F(DatabaseFileTest, AfterAFullDiskTheRollbacksEndTheTransactionTheEngineUndid)
{
    struct Case {
        int levels;
        bool commitFirst;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{1, true}}) {
        const QString name = QStringLiteral("full%1%2.mdb").arg(c.levels).arg(c.commitFirst);
        Database db = NewDatabase(name);
        Recordset rs = db.OpenRecordset("部材");
        AddRows(rs, {{1, 1, "kept", 1, 1}});
        db.Execute(QStringLiteral("PRAGMA max_page_count = 1"));  // no page beyond those it has
        for (int level = 0; level < c.levels; ++level)
            db.BeginTrans();
        int first = 0;
        try {
            for (int no = 2; no < 1000; ++no)
                AddRows(rs, {{no, 1, QString(200, QLatin1Char('x')), 1, no}});
        } catch (const DaoError& error) {
            first = error.Number();
        }
        EXPECT_EQ(first, err::DiskFull) << name.toStdString();
        if (c.commitFirst) {
            EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }), err::NotCommitted);
            EXPECT_EQ(db.TransactionDepth(), c.levels);
        }
        for (int level = c.levels; level > 0; --level)
            EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), 0) << name.toStdString() << " level " << level;
        EXPECT_EQ(db.TransactionDepth(), 0);
        EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), err::NotCommitted);

        // Nothing of the undone work is left, and the next transaction commits.
        db.Execute(QStringLiteral("PRAGMA max_page_count = 1000"));
        db.BeginTrans();
        AddRows(rs, {{2, 1, "next", 1, 2}});
        db.CommitTrans();
        EXPECT_EQ(db.TransactionDepth(), 0);
        Recordset fresh = db.OpenRecordset("部材");
        EXPECT_EQ(Column(fresh, "名前"), (QStringList{"kept", "next"})) << name.toStdString();
    }
}

TEST_F(DatabaseFileTest, ExecuteBindsItsValuesAndQuotedNamesAreSafe)
{
    Database db = NewDatabase();
    db.AppendTableDef(TableDef(R"(表"名)").AddField(R"(列"名)", FieldType::Text));
    const QString hostile = R"('); DROP TABLE "部材"; --)";
    EXPECT_EQ(db.Execute(R"(INSERT INTO "表""名" ("列""名") VALUES (?1))", {hostile}), 1);
    Recordset rs = db.OpenRecordset(R"(表"名)");
    EXPECT_EQ(rs.Value(R"(列"名)").toString(), hostile);
    EXPECT_TRUE(db.HasTable("部材"));
}

}  // namespace
}  // namespace dao_test
