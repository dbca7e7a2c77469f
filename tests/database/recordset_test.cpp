// Walking and changing records: stored order, position rules, counts, editing and key errors.
#include "dao_fixture.h"

namespace dao_test {
namespace {

class RecordsetTest : public DaoTest {
protected:
    void SetUp() override { db_ = NewDatabase(); }
    Recordset Open() { return db_.OpenRecordset("部材"); }
    Database db_;
};

TEST_F(RecordsetTest, RecordsComeBackInStoredOrderAlsoAfterDeleteAllAndAppend)
{
    Recordset rs = Open();
    AddRows(rs, {{5, 1, "e", 1, 5}, {3, 1, "c", 1, 3}, {9, 1, "i", 1, 9}});
    EXPECT_EQ(Column(rs, "No"), (QStringList{"5", "3", "9"}));

    // The case table's rewrite: delete every record walking forward, then append in grid order.
    rs.MoveFirst();
    while (!rs.Eof()) {
        rs.Delete();
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Bof() && rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
    AddRows(rs, {{2, 1, "b", 1, 1}, {1, 1, "a", 1, 2}, {3, 1, "c", 1, 3}});
    EXPECT_EQ(Column(rs, "名前"), (QStringList{"b", "a", "c"}));

    // Removing the last record and appending keeps the order too.
    rs.MoveLast();
    rs.Delete();
    AddRows(rs, {{8, 1, "h", 1, 4}});
    db_.Close();
    db_ = Database::Open(PathOf("test.mdb"));
    Recordset reopened = Open();
    EXPECT_EQ(Column(reopened, "名前"), (QStringList{"b", "a", "h"}));
}

TEST_F(RecordsetTest, PositionFollowsTheRecordsetRules)
{
    Recordset rs = Open();
    EXPECT_TRUE(rs.Bof());
    EXPECT_TRUE(rs.Eof());
    struct Case {
        const char* what;
        std::function<void()> call;
        int number;
    };
    const std::vector<Case> onEmpty{
        {"MoveFirst", [&] { rs.MoveFirst(); }, err::NoCurrentRecord},
        {"MoveLast", [&] { rs.MoveLast(); }, err::NoCurrentRecord},
        {"MoveNext", [&] { rs.MoveNext(); }, err::NoCurrentRecord},
        {"read", [&] { rs.Value("No"); }, err::NoCurrentRecord},
        {"Edit", [&] { rs.Edit(); }, err::NoCurrentRecord},
        {"Delete", [&] { rs.Delete(); }, err::NoCurrentRecord},
        {"Update without AddNew", [&] { rs.Update(); }, err::NotInEditMode},
        {"CancelUpdate without AddNew", [&] { rs.CancelUpdate(); }, err::NotInEditMode},
        {"write without AddNew", [&] { rs.SetValue("No", 1); }, err::NotInEditMode},
        {"unknown field",
         [&] {
             rs.AddNew();
             rs.SetValue("無い", 1);
         },
         err::ItemNotFound},
    };
    for (const Case& c : onEmpty)
        EXPECT_EQ(ErrorOf(c.call), c.number) << c.what;
    rs.CancelUpdate();

    AddRows(rs, {{1, 1, "a", 1, 1}, {2, 1, "b", 1, 2}, {3, 1, "c", 1, 3}});
    rs.MoveFirst();
    EXPECT_FALSE(rs.Bof());
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), err::NoCurrentRecord);
    rs.MoveLast();
    EXPECT_EQ(rs.Value("名前").toString(), "c");
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), err::NoCurrentRecord);

    rs.MoveFirst();
    rs.MoveNext();
    rs.Delete();  // "b": still current, but gone
    EXPECT_EQ(ErrorOf([&] { rs.Value("名前"); }), err::RecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(rs.Value("名前").toString(), "c");
    rs.MovePrevious();
    EXPECT_EQ(rs.Value("名前").toString(), "a");
}

TEST_F(RecordsetTest, RecordCountIsExactAtAllTimes)
{
    Recordset rs = Open();
    AddRows(rs, {{1, 1, "a", 1, 1}, {2, 1, "b", 1, 2}, {3, 2, "c", 1, 3}});
    Recordset reopened = Open();
    EXPECT_EQ(reopened.RecordCount(), 3) << "without a MoveLast first";
    reopened.MoveFirst();
    reopened.Delete();
    EXPECT_EQ(reopened.RecordCount(), 2);
    AddRows(reopened, {{4, 2, "d", 1, 4}});
    EXPECT_EQ(reopened.RecordCount(), 3);
    reopened.SetFilter("分類CD = 2");
    EXPECT_EQ(reopened.OpenRecordset().RecordCount(), 2);
}

TEST_F(RecordsetTest, EditChangesOnlyTheCurrentRecordAndCancelDropsIt)
{
    Recordset rs = Open();
    AddRows(rs, {{1, 1, "a", 1, 1}, {2, 1, "b", 1, 2}});
    rs.MoveLast();
    rs.Edit();
    rs.SetValue("名前", "B");
    EXPECT_EQ(rs.Value("名前").toString(), "B") << "the value being written";
    rs.Update();
    rs.MoveFirst();
    rs.Edit();
    rs.SetValue("名前", "discarded");
    rs.CancelUpdate();
    rs.Edit();
    rs.SetValue("名前", "also discarded");
    rs.MoveNext();  // a move drops a pending edit
    EXPECT_EQ(Column(rs, "名前"), (QStringList{"a", "B"}));

    // AddNew leaves the current record where it was.
    rs.MoveFirst();
    AddRows(rs, {{3, 1, "c", 1, 3}});
    EXPECT_EQ(rs.Value("No").toInt(), 1);
}

TEST_F(RecordsetTest, KeysRefuseDuplicatesAndNullWithTheirNumbers)
{
    Recordset rs = Open();
    AddRows(rs, {{1, 1, "a", 1, 1}});
    rs.AddNew();
    rs.SetValue("No", 1);
    rs.SetValue("名前", "twin");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), err::DuplicateKey);
    EXPECT_TRUE(rs.IsEditing()) << "the failed record stays pending";
    rs.SetValue("No", 2);
    rs.Update();

    rs.AddNew();
    rs.SetValue("名前", "no key");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), err::NullInIndex);
    rs.CancelUpdate();

    rs.MoveFirst();
    rs.Edit();
    rs.SetValue("No", 2);
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), err::DuplicateKey);
    rs.CancelUpdate();
    EXPECT_EQ(Column(rs, "No"), (QStringList{"1", "2"}));

    // Without an index a repeated number is fine.
    db_.AppendTableDef(TableDef("鋼材M").AddField("No", FieldType::Integer).AddField("分類CD", FieldType::Integer));
    Recordset plain = db_.OpenRecordset("鋼材M");
    AddRows(plain, {{1, 1}, {1, 2}});
    EXPECT_EQ(plain.RecordCount(), 2);
}

TEST_F(RecordsetTest, FieldsAreFoundByNameWithoutRegardToCase)
{
    db_.AppendTableDef(TableDef("回転剛性")
                           .AddField("No", FieldType::Integer)
                           .AddField("適用", FieldType::Text)
                           .AddField("φ", FieldType::Single)
                           .AddField("Abe", FieldType::Single)
                           .AddField("FDx", FieldType::Text));
    Recordset rs = db_.OpenRecordset("回転剛性");
    rs.AddNew();
    rs.SetValue("no", 1);
    rs.SetValue("適用", "柱脚 C1");
    rs.SetValue("φ", 0.75);
    rs.SetValue("ABE", 205);
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.Value("NO").toInt(), 1);
    EXPECT_EQ(rs.Value("適用").toString(), "柱脚 C1");
    EXPECT_EQ(rs.Value("φ").toFloat(), 0.75f);
    EXPECT_EQ(rs.Value("abe").toFloat(), 205.0f);
    EXPECT_TRUE(rs.Value("fdx").isNull());
    EXPECT_EQ(rs.FieldNames(), (QStringList{"No", "適用", "φ", "Abe", "FDx"}));
    EXPECT_TRUE(rs.HasField("fDX"));
    EXPECT_EQ(ErrorOf([&] { db_.OpenRecordset("無いテーブル"); }), err::TableNotFound);
}

}  // namespace
}  // namespace dao_test
