// Start-up's upgrade of the project named in the last-project file.
#include "install_tree.h"

#include "platform/dao/database.h"
#include "platform/forms/instance_lock.h"
#include "prg/startup/last_data_upgrade.h"
#include "prg/startup/startup.h"

namespace lifecycle_test {
namespace {

using namespace quorvel;
namespace dao = platform::dao;

class LastDataUpgrade : public LifecycleTest {
protected:
    QString Lad() const { return tree.Dat() + QStringLiteral("/Lad.dat"); }

    // A project file of an older version: the header table without 崩壊時印刷, one record.
    QString MakeOldProject(const QString& folder, const QString& name)
    {
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".mdb");
        dao::Database db = dao::Database::Create(path);
        db.AppendTableDef(dao::TableDef(QStringLiteral("基本データ"))
                              .AddField(QStringLiteral("工事名"), dao::FieldType::Text)
                              .AddField(QStringLiteral("設計者"), dao::FieldType::Text)
                              .AddField(QStringLiteral("作成日"), dao::FieldType::Date)
                              .AddField(QStringLiteral("更新日"), dao::FieldType::Date)
                              .AddField(QStringLiteral("メモ"), dao::FieldType::Memo));
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("基本データ"));
        rs.AddNew();
        rs.SetValue(QStringLiteral("工事名"), QStringLiteral("旧工事"));
        rs.Update();
        return path;
    }

    static QVariant CollapseOf(const QString& path)
    {
        dao::Database db = dao::Database::Open(path);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("基本データ"));
        return rs.HasField(QStringLiteral("崩壊時印刷")) ? rs.Value(QStringLiteral("崩壊時印刷"))
                                                         : QVariant(QStringLiteral("no field"));
    }
};

TEST_F(LastDataUpgrade, AddsTheFieldOnceAndLeavesItAfterwards)
{
    const QString path = MakeOldProject(tree.Dat(), QStringLiteral("旧データ"));
    InstallTree::WriteText(Lad(), QStringLiteral("\"旧データ\",\"%1\"\r\n").arg(tree.Dat()));

    UpgradeLastDataFile(state, files, tree.AppPath());
    EXPECT_EQ(CollapseOf(path).toInt(), 1);
    EXPECT_EQ(state.Files.CurFileName, QStringLiteral("旧データ.mdb"));

    // The user turns the output off; the next start must not turn it on again.
    {
        dao::Database db = dao::Database::Open(path);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("基本データ"));
        rs.Edit();
        rs.SetValue(QStringLiteral("崩壊時印刷"), 0);
        rs.Update();
    }
    const QByteArray before = InstallTree::ReadFile(path);
    UpgradeLastDataFile(state, files, tree.AppPath());
    EXPECT_EQ(CollapseOf(path).toInt(), 0);
    EXPECT_EQ(InstallTree::ReadFile(path), before);
}

TEST_F(LastDataUpgrade, StartUpUpgradesTheLastProject)
{
    const QString path = MakeOldProject(tree.Dat(), QStringLiteral("旧データ"));
    InstallTree::WriteText(Lad(), QStringLiteral("\"旧データ\",\"%1\"\r\n").arg(tree.Dat()));
    platform::forms::InstanceLock lock(tree.Root + QStringLiteral("/quorvel.lock"));
    StartupServices services{boxes, files, lock, nullptr};
    ASSERT_EQ(Main(state, tree.AppPath(), services), StartResult::Finished);
    EXPECT_EQ(CollapseOf(path).toInt(), 1);
}

TEST_F(LastDataUpgrade, EmptyHeaderTableGetsOnlyTheField)
{
    const QString path = MakeOldProject(tree.Dat(), QStringLiteral("空"));
    {
        dao::Database db = dao::Database::Open(path);
        db.Execute(QStringLiteral("DELETE FROM 基本データ"));
    }
    InstallTree::WriteText(Lad(), QStringLiteral("\"空\",\"%1\"\r\n").arg(tree.Dat()));
    UpgradeLastDataFile(state, files, tree.AppPath());
    dao::Database db = dao::Database::Open(path);
    EXPECT_TRUE(db.GetTableDef(QStringLiteral("基本データ")).FindField(QStringLiteral("崩壊時印刷")));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("基本データ")).RecordCount(), 0);
}

// What start-up does with last-project files that name nothing usable: the file afterwards
// ("" = no file), and no project file appears.
struct LadCase {
    const char* name;
    QByteArray lad;  // "" = no file; "%DAT%" stands for the data folder
    QString ladAfter;
    friend void PrintTo(const LadCase& c, std::ostream* out) { *out << c.name; }
};

const LadCase kLadCases[] = {
    {"NoFile", "", ""},
    {"EmptyFile", "\r\n", "\r\n"},
    {"SingleItemIsRepaired", "\"abc\"\r\n", "\"abc\",\"%DAT%\"\r\n"},
    {"UnreadableIsRepaired", "\"\x81\"\r\n", "\"\",\"%DAT%\"\r\n"},
    {"ProjectFileMissing", "\"gone\",\"%DAT%\"\r\n", "\"gone\",\"%DAT%\"\r\n"},
    {"NotADatabase", "\"junk\",\"%DAT%\"\r\n", "\"junk\",\"%DAT%\"\r\n"},
};

class LastDataUpgradeLad : public LastDataUpgrade, public testing::WithParamInterface<LadCase> {};

TEST_P(LastDataUpgradeLad, LeavesOtherFilesAlone)
{
    const LadCase& c = GetParam();
    const QByteArray dat = tree.Dat().toUtf8();  // the temporary folder's name is ASCII
    InstallTree::WriteFile(tree.Dat() + QStringLiteral("/junk.mdb"), "not a database");
    if (!c.lad.isEmpty())
        InstallTree::WriteFile(Lad(), QByteArray(c.lad).replace("%DAT%", dat));

    UpgradeLastDataFile(state, files, tree.AppPath());

    EXPECT_EQ(InstallTree::ReadFile(Lad()), QByteArray(c.ladAfter.toUtf8()).replace("%DAT%", dat));
    EXPECT_EQ(InstallTree::ReadFile(tree.Dat() + QStringLiteral("/junk.mdb")), "not a database");
    QStringList expected{QStringLiteral("junk.mdb")};
    if (!c.ladAfter.isEmpty())
        expected.prepend(QStringLiteral("Lad.dat"));
    EXPECT_EQ(InstallTree::Listing(tree.Dat()), expected);
}

INSTANTIATE_TEST_SUITE_P(LastDataFiles, LastDataUpgradeLad, testing::ValuesIn(kLadCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace lifecycle_test
