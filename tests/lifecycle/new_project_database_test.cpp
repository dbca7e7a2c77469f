// A new project database built from the schema file: its tables, its name, and what a failure leaves.
#include "install_tree.h"

#include "platform/dao/database.h"
#include "prg/startup/new_project_database.h"
#include "prg/startup/schema_reader.h"

namespace lifecycle_test {
namespace {

using namespace quorvel;
namespace dao = platform::dao;
using Op = testsupport::FailingFileOps::Op;

class NewProjectDatabase : public LifecycleTest {};

TEST_F(NewProjectDatabase, ShippedSchemaGivesTheWorkingCopyOnly)
{
    ASSERT_TRUE(module->CreateDataFromSchema(tree.AppPath()));

    EXPECT_EQ(state.Files.CurDataName, QStringLiteral("新しいデータ"));
    EXPECT_EQ(state.Files.CurFileName, QStringLiteral("新しいデータ.mdb"));
    EXPECT_EQ(state.DataMdbName, QStringLiteral("新しいデータ.mdb"));
    EXPECT_EQ(state.DataFolder, tree.Dat());
    EXPECT_EQ(InstallTree::Listing(tree.Dat()), QStringList{});
    ASSERT_EQ(InstallTree::Listing(tree.Tmp()), QStringList{QStringLiteral("TR_新しいデータ.mdb")});

    dao::Database db = dao::Database::Open(tree.Tmp() + QStringLiteral("/TR_新しいデータ.mdb"));
    EXPECT_EQ(db.GetTableDef(QStringLiteral("基本データ")).Fields.size(), 6);
    EXPECT_EQ(db.GetTableDef(QStringLiteral("回転剛性")).Fields.size(), 51);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("基本データ")).RecordCount(), 0);
}

TEST_F(NewProjectDatabase, TakesTheFirstFreeNameInTheProjectFolder)
{
    InstallTree::WriteFile(tree.Dat() + QStringLiteral("/新しいデータ.mdb"), "x");
    InstallTree::WriteFile(tree.Dat() + QStringLiteral("/新しいデータ(1).mdb"), "x");
    // Working copies do not count.
    InstallTree::WriteFile(tree.Tmp() + QStringLiteral("/TR_新しいデータ(2).mdb"), "stale");

    ASSERT_TRUE(module->CreateDataFromSchema(tree.AppPath()));
    EXPECT_EQ(state.Files.CurDataName, QStringLiteral("新しいデータ(2)"));
    EXPECT_EQ(InstallTree::Listing(tree.Dat()),
              (QStringList{QStringLiteral("新しいデータ(1).mdb"), QStringLiteral("新しいデータ.mdb")}));
    EXPECT_NE(InstallTree::ReadFile(tree.Tmp() + QStringLiteral("/TR_新しいデータ(2).mdb")), "stale");
}

TEST_F(NewProjectDatabase, ProjectFolderIsTheLastProjectsFolder)
{
    const QString elsewhere = tree.Root + QStringLiteral("/projects");
    QDir().mkpath(elsewhere);
    InstallTree::WriteFile(elsewhere + QStringLiteral("/新しいデータ.mdb"), "x");
    InstallTree::WriteText(tree.Dat() + QStringLiteral("/Lad.dat"), QStringLiteral("\"P\",\"%1\"\r\n").arg(elsewhere));

    ASSERT_TRUE(module->CreateDataFromSchema(tree.AppPath()));
    EXPECT_EQ(state.Files.CurDataName, QStringLiteral("新しいデータ(1)"));
    EXPECT_EQ(state.DataFolder, elsewhere);
}

// Every failure shows its messages and leaves neither a project file nor a working copy behind.
struct FailureCase {
    const char* name;
    std::function<void(InstallTree&, testsupport::FailingFileOps&)> arrange;
    std::function<QStringList(const InstallTree&)> messages;
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

const FailureCase kFailures[] = {
    {"SchemaFileMissing", [](InstallTree& t, auto&) { QFile::remove(t.Schema()); },
     [](const InstallTree& t) { return QStringList{schema_messages::FileMissing(t.Schema())}; }},
    {"FieldBeforeTable",
     [](InstallTree& t, auto&) { InstallTree::WriteFile(t.Schema(), "fld,x,text\r\ntbl,A\r\nend\r\nend\r\n"); },
     [](const InstallTree&) {
         return QStringList{schema_messages::FieldOutOfPlace(""), schema_messages::BuildFailed()};
     }},
    {"SameTableTwice",
     [](InstallTree& t, auto&) {
         InstallTree::WriteFile(t.Schema(), "tbl,A\r\nfld,x,text\r\nend\r\ntbl,A\r\nfld,y,text\r\nend\r\nend\r\n");
     },
     [](const InstallTree&) { return QStringList{schema_messages::BuildFailed()}; }},
    {"SameFieldTwice",
     [](InstallTree& t, auto&) {
         InstallTree::WriteFile(t.Schema(), "tbl,A\r\nfld,x,text\r\nfld,X,single\r\nend\r\nend\r\n");
     },
     [](const InstallTree&) { return QStringList{schema_messages::BuildFailed()}; }},
    {"CopyToWorkFolderFails", [](InstallTree&, testsupport::FailingFileOps& f) { f.FailOn(Op::Copy, "TR_"); },
     [](const InstallTree&) { return QStringList{schema_messages::BuildFailed()}; }},
    {"ProjectFolderGone",
     [](InstallTree& t, auto&) {
         InstallTree::WriteText(t.Dat() + QStringLiteral("/Lad.dat"),
                                QStringLiteral("\"P\",\"%1/gone\"\r\n").arg(t.Root));
     },
     [](const InstallTree& t) { return QStringList{t.Root + QStringLiteral("/goneが見つからない。")}; }},
};

class NewProjectDatabaseFailure : public LifecycleTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(NewProjectDatabaseFailure, LeavesNoFileBehind)
{
    GetParam().arrange(tree, files);
    const QStringList expected = GetParam().messages(tree);
    for (int i = 0; i < expected.size(); ++i)
        boxes.Plan(platform::forms::vbOK);
    const QStringList datBefore = InstallTree::Listing(tree.Dat());

    EXPECT_FALSE(module->CreateDataFromSchema(tree.AppPath()));

    QStringList shown;
    for (const auto& box : boxes.Shown) {
        shown << box.Text;
        EXPECT_EQ(box.Title, QStringLiteral("Quorvel"));
        EXPECT_EQ(box.Icon(), platform::forms::vbExclamation);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(InstallTree::Listing(tree.Dat()), datBefore);
    EXPECT_EQ(InstallTree::Listing(tree.Tmp()), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Failures, NewProjectDatabaseFailure, testing::ValuesIn(kFailures),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace lifecycle_test
