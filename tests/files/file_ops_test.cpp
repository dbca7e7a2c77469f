// Program-folder paths, case-insensitive lookup and the file operations on a real temporary folder.
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "support/failing_file_ops.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::files::DiskFileOps;
using platform::files::InProgramFolder;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        root = m_dir.path();
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Vemlo/Quorvel/prg")));
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Vemlo/Quorvel/dat")));
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Vemlo/MAS")));
        prg = root + QStringLiteral("/Vemlo/Quorvel/prg");
        dat = root + QStringLiteral("/Vemlo/Quorvel/dat");
        write(dat + QStringLiteral("/Lad.dat"), "last");
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir m_dir;
    QString root, prg, dat;
    DiskFileOps files;
};

TEST_F(FilesTest, RelativePathsResolveAgainstTheProgramFolderWithoutRegardToCase)
{
    struct Case {
        const char* relative;
        QString expected;
    };
    const Case cases[] = {
        {"../dat/lad.dat", dat + "/Lad.dat"},  // file found in its own spelling
        {"../DAT/LAD.DAT", dat + "/Lad.dat"},
        {"../../mas/ABRmas.bin", root + "/Vemlo/MAS/ABRmas.bin"},   // missing file keeps its given name
        {"../tmp/TR_a.mdb", root + "/Vemlo/Quorvel/tmp/TR_a.mdb"},  // missing folder keeps its given name
        {"cntr.dat", prg + "/cntr.dat"},
        {"/abs/olute", "/abs/olute"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InProgramFolder(prg, QString::fromUtf8(c.relative)), c.expected) << c.relative;
}

TEST_F(FilesTest, ExistenceTestsTellFilesFromFoldersAndRefuseEmptyNames)
{
    EXPECT_TRUE(files.FileExists(dat + "/Lad.dat"));
    EXPECT_TRUE(files.FileExists(dat + "/lad.dat"));
    EXPECT_FALSE(files.FileExists(dat + "/"));  // a project path built from an empty name
    EXPECT_FALSE(files.FileExists(dat));        // a folder is no file
    EXPECT_FALSE(files.FileExists(QString()));
    EXPECT_FALSE(files.FileExists(dat + "/none.mdb"));
    EXPECT_TRUE(files.FolderExists(root + "/vemlo/mas"));
    EXPECT_FALSE(files.FolderExists(dat + "/Lad.dat"));
    EXPECT_TRUE(files.EntryExists(root + "/Vemlo/mas"));
    EXPECT_TRUE(files.EntryExists(dat + "/LAD.dat"));
    EXPECT_FALSE(files.EntryExists(root + "/Vemlo/img"));
}

TEST_F(FilesTest, WritingReplacesTheFileInItsOwnSpellingAndLeavesNothingBeside)
{
    EXPECT_TRUE(files.WriteAtomic(dat + "/lad.dat", "new"));
    EXPECT_EQ(read(dat + "/Lad.dat"), "new");
    EXPECT_EQ(entries(dat), QStringList{"Lad.dat"});

    EXPECT_FALSE(files.WriteAtomic(dat, "x"));                   // a folder is never replaced
    EXPECT_FALSE(files.WriteAtomic(root + "/none/a.dat", "x"));  // no folder to write in
    EXPECT_EQ(files.ReadAll(dat + "/LAD.DAT"), QByteArray("new"));
    EXPECT_FALSE(files.ReadAll(dat + "/none.dat"));
}

TEST_F(FilesTest, CopyReplacesItsTargetAndRefusesWhatIsNoFile)
{
    write(dat + "/a.mdb", "project");
    write(dat + "/B.mdb", "old");
    EXPECT_TRUE(files.Copy(dat + "/a.mdb", dat + "/b.mdb"));
    EXPECT_EQ(read(dat + "/B.mdb"), "project");
    EXPECT_EQ(entries(dat), (QStringList{"B.mdb", "Lad.dat", "a.mdb"}));

    EXPECT_FALSE(files.Copy(dat + "/a.mdb", dat + "/A.MDB"));  // onto itself
    EXPECT_FALSE(files.Copy(dat + "/", dat + "/c.mdb"));       // empty name
    EXPECT_FALSE(files.Copy(dat + "/none.mdb", dat + "/c.mdb"));
    EXPECT_FALSE(files.Copy(dat + "/a.mdb", prg + "/"));
    EXPECT_EQ(read(dat + "/a.mdb"), "project");
    EXPECT_EQ(entries(dat), (QStringList{"B.mdb", "Lad.dat", "a.mdb"}));
}

TEST_F(FilesTest, RenameNeverReplacesAnotherFile)
{
    write(dat + "/a.mdb", "a");
    write(dat + "/b.mdb", "b");
    EXPECT_FALSE(files.Rename(dat + "/a.mdb", dat + "/B.MDB"));
    EXPECT_FALSE(files.Rename(dat + "/", dat + "/c.mdb"));  // the folder itself must not move
    EXPECT_FALSE(files.Rename(dat + "/a.mdb", dat + "/"));
    EXPECT_EQ(read(dat + "/a.mdb"), "a");
    EXPECT_EQ(read(dat + "/b.mdb"), "b");

    EXPECT_TRUE(files.Rename(dat + "/a.mdb", prg + "/moved.mdb"));
    EXPECT_EQ(read(prg + "/moved.mdb"), "a");
    EXPECT_TRUE(files.Rename(prg + "/moved.mdb", prg + "/MOVED.mdb"));  // only the letter case changes
    EXPECT_EQ(entries(prg), QStringList{"MOVED.mdb"});
}

TEST_F(FilesTest, RemoveAndMakeFolder)
{
    EXPECT_FALSE(files.Remove(dat));
    EXPECT_FALSE(files.Remove(dat + "/none.dat"));
    EXPECT_TRUE(files.Remove(dat + "/LAD.DAT"));
    EXPECT_TRUE(entries(dat).isEmpty());

    EXPECT_FALSE(files.MakeFolder(root + "/Vemlo/mas"));  // exists as "MAS"
    EXPECT_TRUE(files.MakeFolder(root + "/Vemlo/Quorvel/tmp"));
    EXPECT_TRUE(QFileInfo(root + "/Vemlo/Quorvel/tmp").isDir());
}

TEST_F(FilesTest, ListMatchesFileNamesWithoutRegardToCase)
{
    write(dat + "/1.pct", "");
    write(dat + "/2.PCT", "");
    write(dat + "/0.pc_", "");
    QDir(dat).mkdir("3.pct");
    EXPECT_EQ(files.List(dat + "/", "*.pct"), (QStringList{"1.pct", "2.PCT"}));
    EXPECT_TRUE(files.List(root + "/none", "*").isEmpty());
}

TEST_F(FilesTest, InjectedFailuresLeaveTheDiskAlone)
{
    testsupport::FailingFileOps failing;
    failing.FailOn(testsupport::FailingFileOps::Op::Copy, "BK_").FailOn(testsupport::FailingFileOps::Op::Remove, "Lad");
    write(dat + "/a.mdb", "a");
    EXPECT_FALSE(failing.Copy(dat + "/a.mdb", dat + "/BK_a.mdb"));
    EXPECT_FALSE(failing.Remove(dat + "/Lad.dat"));
    EXPECT_TRUE(failing.Copy(dat + "/a.mdb", dat + "/c.mdb"));
    EXPECT_EQ(failing.Refused, 2);
    EXPECT_EQ(entries(dat), (QStringList{"Lad.dat", "a.mdb", "c.mdb"}));
}

}  // namespace
