// The header record of a working copy: created with its defaults, read from the first record, and
// the two-digit-year rule of the dates.
#include "install_tree.h"

#include "platform/dao/database.h"
#include "prg/startup/project_header.h"

namespace lifecycle_test {
namespace {

using namespace quorvel;
namespace dao = platform::dao;

struct DateCase {
    QDate stored;
    const char* form;
    const char* text;
    int year;
};

// With two-digit years, 90..99 are the 1900s and 00..89 the 2000s; four-digit years stay as stored.
const DateCase kDates[] = {
    {QDate(1998, 5, 1), "yy/MM/dd", "1998/05/01", 1998},   {QDate(2005, 12, 31), "yy/MM/dd", "2005/12/31", 2005},
    {QDate(1989, 5, 1), "yy/MM/dd", "2089/05/01", 2089},   {QDate(2095, 2, 3), "yy/MM/dd", "1995/02/03", 1995},
    {QDate(2000, 1, 1), "yy/MM/dd", "2000/01/01", 2000},   {QDate(1990, 1, 1), "yy/MM/dd", "1990/01/01", 1990},
    {QDate(1989, 5, 1), "yyyy/MM/dd", "1989/05/01", 1989}, {QDate(2095, 2, 3), "yyyy/MM/dd", "2095/02/03", 2095},
};

TEST(NormalizeDateYear, DateTable)
{
    for (const DateCase& c : kDates) {
        const QString form = QString::fromLatin1(c.form);
        SCOPED_TRACE(c.stored.toString(Qt::ISODate).toStdString() + " " + c.form);
        EXPECT_EQ(NormalizeDateYear(c.stored, form), QString::fromLatin1(c.text));
        EXPECT_EQ(DateOfText(NormalizeDateYear(c.stored, form), form).year(), c.year);
    }
}

class HeaderRecord : public LifecycleTest {
protected:
    // A working copy of the shipped schema, named as the module's current file.
    QString MakeWorkingCopy()
    {
        EXPECT_TRUE(module->CreateDataFromSchema(tree.AppPath()));
        return tree.Tmp() + QStringLiteral("/TR_") + state.Files.CurFileName;
    }

    static void AddHeaderRecord(const QString& path, const QVariantList& values)
    {
        dao::Database db = dao::Database::Open(path);
        dao::Recordset rs = db.OpenRecordset(kHeaderTable);
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
    }

    void UseShortDateForm(const QString& form)
    {
        module = std::make_unique<実行データ管理>(
            state, ProjectFileServices{boxes, files, dialogs, [] { return kToday; }, form});
    }
};

TEST_F(HeaderRecord, EmptyTableGetsTheDefaultRecord)
{
    const QString copy = MakeWorkingCopy();
    ASSERT_TRUE(module->ReadBasicData(tree.Tmp(), 1));

    const ProjectHeader expected{
        QStringLiteral("新しいデータ"), QStringLiteral("(未定)"), kToday, kToday, QStringLiteral("(なし)"), 1};
    EXPECT_EQ(module->Header, expected);
    EXPECT_EQ(state.ProjectName, expected.工事名);
    EXPECT_EQ(state.DesignerName, expected.設計者);
    EXPECT_EQ(state.CreatedDate, kToday);
    EXPECT_EQ(state.UpdatedDate, kToday);
    EXPECT_EQ(state.MemoText, expected.メモ);
    EXPECT_EQ(state.CollapseOutput, 1);

    // The record is stored, and the database is closed again.
    EXPECT_FALSE(module->dbWork.IsOpen());
    dao::Database db = dao::Database::Open(copy);
    dao::Recordset rs = db.OpenRecordset(kHeaderTable);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Value(QStringLiteral("工事名")).toString(), expected.工事名);
    EXPECT_EQ(rs.Value(QStringLiteral("作成日")).toDate(), kToday);
    EXPECT_EQ(rs.Value(QStringLiteral("崩壊時印刷")).toInt(), 1);
}

TEST_F(HeaderRecord, OnlyTheFirstRecordIsRead)
{
    const QString copy = MakeWorkingCopy();
    AddHeaderRecord(copy, {QStringLiteral("工事A"), QStringLiteral("設計者A"), QDate(2001, 2, 3), QDate(2002, 3, 4),
                           QStringLiteral("メモA"), 0});
    AddHeaderRecord(copy, {QStringLiteral("工事B"), QStringLiteral("設計者B"), QDate(2011, 2, 3), QDate(2012, 3, 4),
                           QStringLiteral("メモB"), 1});
    ASSERT_TRUE(module->ReadBasicData(tree.Tmp(), 1));
    EXPECT_EQ(module->Header, (ProjectHeader{QStringLiteral("工事A"), QStringLiteral("設計者A"), QDate(2001, 2, 3),
                                             QDate(2002, 3, 4), QStringLiteral("メモA"), 0}));
    EXPECT_EQ(state.CollapseOutput, 0);
}

TEST_F(HeaderRecord, NullFieldsReadAsEmptyTodayAndOne)
{
    const QString copy = MakeWorkingCopy();
    AddHeaderRecord(copy, {QVariant(), QVariant(), QVariant(), QDate(2010, 1, 2), QVariant(), QVariant()});
    ASSERT_TRUE(module->ReadBasicData(tree.Tmp(), 1));
    EXPECT_EQ(module->Header, (ProjectHeader{QString(), QString(), kToday, QDate(2010, 1, 2), QString(), 1}));
}

TEST_F(HeaderRecord, TwoDigitYearFormDecidesTheCentury)
{
    UseShortDateForm(QStringLiteral("yy/MM/dd"));
    const QString copy = MakeWorkingCopy();
    AddHeaderRecord(copy, {QStringLiteral("工事"), QStringLiteral("設計者"), QDate(1989, 5, 1), QDate(2095, 2, 3),
                           QStringLiteral("メモ"), 1});
    ASSERT_TRUE(module->ReadBasicData(tree.Tmp(), 1));
    EXPECT_EQ(state.CreatedDate, QDate(2089, 5, 1));
    EXPECT_EQ(state.UpdatedDate, QDate(1995, 2, 3));
    // Only the values in memory change.
    dao::Database db = dao::Database::Open(copy);
    EXPECT_EQ(db.OpenRecordset(kHeaderTable).Value(QStringLiteral("作成日")).toDate(), QDate(1989, 5, 1));
}

TEST_F(HeaderRecord, NoWorkingCopyReadsNothing)
{
    state.Files.CurFileName = QStringLiteral("無い.mdb");
    state.ProjectName = QStringLiteral("前の工事");
    EXPECT_FALSE(module->ReadBasicData(tree.Tmp(), 1));
    EXPECT_EQ(state.ProjectName, QStringLiteral("前の工事"));
    EXPECT_FALSE(module->dbWork.IsOpen());
}

}  // namespace
}  // namespace lifecycle_test
