// Statements kept for reuse between records: they hold no lock once a call is over, follow a change of
// the table, and are gone with the database so its file is free.
#include "dao_fixture.h"

#include <QFile>

namespace dao_test {
namespace {

class KeptStatementsTest : public DaoTest {};

TEST_F(KeptStatementsTest, HoldNoLockFollowTheTableAndGoWithTheDatabase)
{
    Database db = NewDatabase();
    {
        Recordset rs = db.OpenRecordset("部材");
        AddRows(rs, {{1, 1, "a", 1.5, 1}, {2, 1, "b", 2.5, 2}, {3, 2, "c", 3.5, 3}});
        // Each record read through the same statement gives its own values.
        EXPECT_EQ(Column(rs, "名前"), (QStringList{"a", "b", "c"}));
    }

    // Another connection writes while this one keeps its statements: a kept read holding its lock would
    // make the commit wait and fail as locked.
    {
        Database other = Database::Open(PathOf("test.mdb"));
        other.BeginTrans();
        Recordset rs = other.OpenRecordset("部材");
        AddRows(rs, {{4, 2, "d", 4.5, 4}});
        EXPECT_EQ(ErrorOf([&] { other.CommitTrans(); }), 0);
    }
    Recordset seen = db.OpenRecordset("部材");
    EXPECT_EQ(Column(seen, "名前"), (QStringList{"a", "b", "c", "d"}));

    // A field added later is read and written like the others.
    ASSERT_TRUE(db.AppendField("部材", FieldDef{QStringLiteral("備考"), FieldType::Text}));
    Recordset widened = db.OpenRecordset("部材");
    widened.MoveLast();
    widened.Edit();
    widened.SetValue("備考", "new");
    widened.Update();
    EXPECT_EQ(Column(widened, "備考"), (QStringList{"", "", "", "new"}));

    widened.Close();
    seen.Close();
    db.Close();
    ASSERT_TRUE(QFile::remove(PathOf("test.mdb")));
    EXPECT_EQ(ErrorOf([&] { NewDatabase().Close(); }), 0);
}

}  // namespace
}  // namespace dao_test
