// Sort and Filter take effect in the recordset opened from a recordset.
#include "dao_fixture.h"

namespace dao_test {
namespace {

class SortFilterTest : public DaoTest {
protected:
    void SetUp() override
    {
        db_ = NewDatabase();
        Recordset rs = db_.OpenRecordset("部材");
        // No, 分類CD, 名前, 値, 順 — stored in an order that no field follows.
        AddRows(rs, {{1, 12, "H-300", 12.3, 3},
                     {2, 3, "O'Neil", 1.5, 1},
                     {3, 12, "□-100", 99, 2},
                     {4, 99, QVariant(), 0.1, 5},
                     {5, 3, "H-200", 2.5, 4}});
    }

    QStringList Open(const QString& sort, const QString& filter)
    {
        Recordset rs = db_.OpenRecordset("部材");
        rs.SetSort(sort);
        rs.SetFilter(filter);
        Recordset opened = rs.OpenRecordset();
        if (opened.RecordCount() > 0) {
            EXPECT_FALSE(opened.Bof()) << "on its first record";
        }
        return Column(opened, "No");
    }

    Database db_;
};

TEST_F(SortFilterTest, OpenedRecordsetsFollowSortAndFilter)
{
    struct Case {
        const char* sort;
        const char* filter;
        QStringList numbers;
    };
    const std::vector<Case> cases{
        {"", "", {"1", "2", "3", "4", "5"}},
        {"順", "", {"2", "3", "1", "5", "4"}},
        {"順 asc", "", {"2", "3", "1", "5", "4"}},
        {"[順] DESC", "", {"4", "5", "1", "3", "2"}},
        {"分類CD, 順 DESC", "", {"5", "2", "1", "3", "4"}},
        {"分類CD", "", {"2", "5", "1", "3", "4"}},  // ties keep stored order
        {"", "分類CD=12", {"1", "3"}},
        {"順 ASC", "分類CD = 12 And No <> 99", {"3", "1"}},
        {"", "分類CD =3 And 分類CD <> 99", {"2", "5"}},
        {"", "分類cd <> 99", {"1", "2", "3", "5"}},
        {"", "名前 = 'O''Neil'", {"2"}},
        {"", "名前 = \"O'Neil\"", {"2"}},
        {"", "名前 Like 'H-*'", {"1", "5"}},
        {"", "名前 Is Null", {"4"}},
        {"", "Not 名前 Is Null And (分類CD = 3 Or No = 3)", {"2", "3", "5"}},
        {"", "値 = 12.3", {"1"}},  // compared in single precision
        {"", "値 = 0.1 Or 値 Between 2 And 3", {"4", "5"}},
        {"", "No In (5, 1)", {"1", "5"}},
        {"", "分類CD > -1 And 分類CD < 10", {"2", "5"}},
        {"", "名前 = '''); DROP TABLE 部材; --'", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Open(c.sort, c.filter), c.numbers) << c.sort << " | " << c.filter;
    EXPECT_TRUE(db_.HasTable("部材"));
}

TEST_F(SortFilterTest, SortSetWithoutOpeningAgainDoesNotReorder)
{
    Recordset rs = db_.OpenRecordset("部材");
    rs.SetFilter("分類CD = 12");
    Recordset classRows = rs.OpenRecordset();
    classRows.SetSort("順 ASC");
    EXPECT_EQ(Column(classRows, "No"), (QStringList{"1", "3"}));
    EXPECT_EQ(Column(classRows, "順"), (QStringList{"3", "2"}));
    // Opening from a filtered recordset filters within it, keeping its order.
    classRows.SetSort("");
    classRows.SetFilter("順 < 3");
    EXPECT_EQ(Column(classRows, "No"), (QStringList{"1", "3"}));
    Recordset narrowed = classRows.OpenRecordset();
    EXPECT_EQ(Column(narrowed, "No"), QStringList{"3"});
}

TEST_F(SortFilterTest, OpenedRecordsetsEditTheSameTable)
{
    Recordset rs = db_.OpenRecordset("部材");
    rs.SetFilter("分類CD <> 99");
    Recordset users = rs.OpenRecordset();
    users.MoveFirst();
    while (!users.Eof()) {
        users.Delete();
        users.MoveNext();
    }
    Recordset all = db_.OpenRecordset("部材");
    EXPECT_EQ(Column(all, "No"), QStringList{"4"});
}

TEST_F(SortFilterTest, BadSortsAndFiltersReportTheirErrors)
{
    struct Case {
        const char* sort;
        const char* filter;
        int number;
    };
    const std::vector<Case> cases{
        {"無い", "", err::TooFewParameters},
        {"", "無い = 1", err::TooFewParameters},
        {"順,", "", err::SyntaxError},
        {"順 sideways", "", err::SyntaxError},
        {"", "分類CD =", err::SyntaxError},
        {"", "名前 = 'open", err::SyntaxError},
        {"", "(分類CD = 1", err::SyntaxError},
        {"", "分類CD = 1; DROP TABLE 部材", err::SyntaxError},
        {"", "順 = #2024/13/01#", err::SyntaxError},
    };
    for (const Case& c : cases) {
        Recordset rs = db_.OpenRecordset("部材");
        rs.SetSort(c.sort);
        rs.SetFilter(c.filter);
        EXPECT_EQ(ErrorOf([&] { rs.OpenRecordset(); }), c.number) << c.sort << " | " << c.filter;
    }
}

}  // namespace
}  // namespace dao_test
