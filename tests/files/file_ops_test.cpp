// Program-folder paths, case-insensitive lookup and the file operations on a real temporary folder.
//
// Replacing a file keeps what the user set on it: a read-only file stays as it was, the mode carries over, a link
// is written through, and no file of the user's beside it is touched. Every way the program replaces a file (a
// settings file written whole, a project copied, a PDF written in pieces) goes through the same commit.
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/replacing_file.h"
#include "support/failing_file_ops.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::files::DiskFileOps;
using platform::files::InProgramFolder;
using platform::files::ReplacingFile;

namespace {

mode_t ModeOf(const QString& path)
{
    struct stat entry;
    return ::stat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode & 07777 : 0;
}

// What a new file gets: the usual 0666 less the process's mask.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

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

// The three ways a file is replaced, each giving it the bytes "new".
struct Writer {
    const char* name;
    std::function<bool(DiskFileOps&, const QString& target, const QString& source)> replace;
};

const Writer kWriters[] = {
    {"written whole",
     [](DiskFileOps& files, const QString& target, const QString&) { return files.WriteAtomic(target, "new"); }},
    {"copied",
     [](DiskFileOps& files, const QString& target, const QString& source) { return files.Copy(source, target); }},
    {"written in pieces",
     [](DiskFileOps& files, const QString& target, const QString&) {
         const auto file = files.BeginReplace(target);
         return file->open(QIODevice::WriteOnly) && file->write("ne") == 2 && file->write("w") == 1 && file->Commit();
     }},
};

enum class Beside { Nothing, UsersPartFile, LeftoverPartialFile, PartialOfASaveUnderWay };

TEST_F(FilesTest, ReplacingKeepsTheModeFollowsLinksRefusesReadOnlyFilesAndLeavesTheUsersFilesAlone)
{
    const QString elsewhere = root + QStringLiteral("/Vemlo/Quorvel/elsewhere");  // beside dat
    const QString source = root + QStringLiteral("/new.mdb");
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Vemlo/Quorvel/elsewhere")));
    write(source, "new");
    const struct {
        const char* what;
        std::optional<mode_t> oldMode;  // the file replaced, holding "old"; none: there is none yet
        bool throughLink;               // dat/a.mdb is a link to that file in another folder
        Beside beside;                  // a file beside the file replaced beforehand
        bool replaced;
    } cases[] = {
        {"a new file gets the usual mode", std::nullopt, false, Beside::Nothing, true},
        {"a file shared with its group stays shared", 0660, false, Beside::Nothing, true},
        {"a private file stays private", 0600, false, Beside::Nothing, true},
        {"a read-only file is not replaced", 0444, false, Beside::Nothing, false},
        {"a link is written through to its file", 0660, true, Beside::Nothing, true},
        {"a read-only file behind a link is not replaced", 0444, true, Beside::Nothing, false},
        {"the user's own <name>.part is not touched", 0644, false, Beside::UsersPartFile, true},
        {"a partial file a killed run left is removed", 0644, false, Beside::LeftoverPartialFile, true},
        {"a partial file a killed run left beside a link's file is removed", 0644, true, Beside::LeftoverPartialFile,
         true},
        // Two saves of one shared file at once: the second neither takes the first's file for a leftover nor
        // puts its own in its place.
        {"the partial file of a save under way is left to it", 0660, false, Beside::PartialOfASaveUnderWay, false},
    };
    for (const Writer& writer : kWriters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ": " + c.what);
            for (const QString& folder : {dat, elsewhere}) {
                for (const QString& name : entries(folder)) {
                    ASSERT_TRUE(QFile::remove(folder + QLatin1Char('/') + name));
                }
            }
            const QString target = dat + QStringLiteral("/a.mdb");
            const QString real = c.throughLink ? elsewhere + QStringLiteral("/a.mdb") : target;
            if (c.oldMode) {
                write(real, "old");
                ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), *c.oldMode), 0);
            }
            if (c.throughLink) {
                ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere/a.mdb"), target));
            }
            const QString besidePath = c.beside == Beside::Nothing         ? QString()
                                       : c.beside == Beside::UsersPartFile ? real + QStringLiteral(".part")
                                                                           : ReplacingFile::PartialPathFor(real);
            if (!besidePath.isEmpty())
                write(besidePath, "beside");
            const QStringList before = entries(QFileInfo(real).path());
            // The save under way holds its partial file locked until it renames it.
            int underWay = -1;
            if (c.beside == Beside::PartialOfASaveUnderWay) {
                underWay = ::open(QFile::encodeName(besidePath).constData(), O_RDONLY | O_CLOEXEC);
                ASSERT_EQ(::flock(underWay, LOCK_EX), 0);
            }

            EXPECT_EQ(writer.replace(files, target, source), c.replaced);
            if (underWay >= 0)
                ::close(underWay);

            EXPECT_EQ(read(real), c.replaced ? "new" : "old");
            EXPECT_EQ(ModeOf(real), c.oldMode.value_or(NewFileMode()));
            if (c.throughLink) {
                EXPECT_TRUE(QFileInfo(target).isSymLink());
                EXPECT_EQ(QFileInfo(target).symLinkTarget(), QFileInfo(real).absoluteFilePath());
                EXPECT_EQ(entries(dat), QStringList{"a.mdb"});
            }
            QStringList after = before;
            if (!c.oldMode)
                after << QStringLiteral("a.mdb");
            if (c.beside == Beside::LeftoverPartialFile && c.replaced)
                after.removeAll(QFileInfo(besidePath).fileName());
            after.sort();
            EXPECT_EQ(entries(QFileInfo(real).path()), after);
            if (c.beside == Beside::UsersPartFile || c.beside == Beside::PartialOfASaveUnderWay) {
                EXPECT_EQ(read(besidePath), "beside");
            }
        }
    }
}

// A file forced to disk: its bytes before the rename, then the folder that holds its new name after it.
class SyncRecordingFile : public ReplacingFile {
public:
    using ReplacingFile::ReplacingFile;
    QStringList Synced;  // what each sync was given, and what the target held then

protected:
    int SyncToDisk(int fd) override
    {
        const QString synced = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        QFile target(Target());
        Synced << synced + QStringLiteral(" with target ") +
                      QString::fromLatin1(target.open(QIODevice::ReadOnly) ? target.readAll() : "<missing>");
        return ReplacingFile::SyncToDisk(fd);
    }
};

TEST_F(FilesTest, AFileForcedToDiskIsSyncedAndThenItsFolderAfterTheRename)
{
    const QString target = QFileInfo(dat).canonicalFilePath() + QStringLiteral("/lad.dat");
    write(target, "old");
    const struct {
        ReplacingFile::Sync sync;
        QStringList synced;
    } cases[] = {
        {ReplacingFile::Sync::ToDisk,
         {ReplacingFile::PartialPathFor(target) + QStringLiteral(" with target old"),
          QFileInfo(dat).canonicalFilePath() + QStringLiteral(" with target new")}},
        {ReplacingFile::Sync::NotForced, {}},
    };
    for (const auto& c : cases) {
        write(target, "old");
        SyncRecordingFile file(target, c.sync);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("new"), 3);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(file.Synced, c.synced);
        EXPECT_EQ(read(target), "new");
    }
}

}  // namespace
