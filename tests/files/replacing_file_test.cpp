// Replacing a file keeps what the user set on it: a read-only file stays as it was, the mode carries over, a link
// is written through, and no file of the user's beside it is touched. Every way the program replaces a file (a
// settings file written whole, a project copied, a PDF written in pieces) goes through the same commit.
#include "platform/files/file_ops.h"
#include "platform/files/replacing_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using platform::files::DiskFileOps;
using platform::files::ReplacingFile;

namespace {

// Only the permission bits are kept (07777 covers rwx plus setuid, setgid and sticky), not the
// file type. stat follows links, so a link reports its file's mode. A failed stat gives 0, so a
// missing file matches no expected mode.
mode_t ModeOf(const QString& path)
{
    struct stat entry;
    return ::stat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode & 07777 : 0;
}

// What a new file gets: the usual 0666 less the process's mask.
mode_t NewFileMode()
{
    // The mask can only be read by setting it, so it is set to 0 and then put back at once. For
    // example, a mask of 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Each test gets a fresh temporary folder holding dat, elsewhere and source. The copy writer uses
// source/new.mdb, which already holds "new", so all three writers leave the same bytes behind.
class ReplacingFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* folder : {"dat", "elsewhere", "source"})
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(QString::fromUtf8(folder)));
        dat = m_dir.filePath(QStringLiteral("dat"));
        elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
        source = m_dir.filePath(QStringLiteral("source/new.mdb"));
        write(source, "new");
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
        // A missing file reads as "<missing>" instead of empty bytes, so it never passes for a
        // file that was emptied.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static QStringList entries(const QString& folder)
    {
        // Hidden and System are needed so that dot-named partial files and dangling links show up
        // too. Sorting by name lets results be compared with sorted lists.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir m_dir;
    QString dat, elsewhere, source;
    DiskFileOps files;
};

// The three ways a file is replaced, each giving it the bytes "new".
struct Writer {
    const char* name;
    std::function<bool(DiskFileOps&, const QString& target, const QString& source)> replace;
};

const Writer kWriters[] = {
    {"written whole", [](DiskFileOps& files, const QString& target, const QString&) {
         return files.WriteAtomic(target, "new");
     }},
    {"copied", [](DiskFileOps& files, const QString& target, const QString& source) {
         return files.Copy(source, target);
     }},
    {"written in pieces", [](DiskFileOps& files, const QString& target, const QString&) {
         // The && chain stops at the first failure, so a refused open writes nothing. Writing "ne"
         // then "w" checks that the pieces join into "new" before Commit puts them in place.
         const auto file = files.BeginReplace(target);
         return file->open(QIODevice::WriteOnly) && file->write("ne") == 2 && file->write("w") == 1 && file->Commit();
     }},
};

// UsersPartFile is a name a user could pick and must survive. LeftoverPartialFile sits under the
// very name the replacement uses for its own partial file.
enum class Beside { Nothing, UsersPartFile, LeftoverPartialFile };

TEST_F(ReplacingFileTest, ReplacingKeepsTheModeFollowsLinksRefusesReadOnlyFilesAndLeavesTheUsersFilesAlone)
{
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
    };
    for (const Writer& writer : kWriters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ": " + c.what);
            // The cases share one fixture, so both folders are emptied first. Otherwise a file or
            // link from the previous case would change the outcome.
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
                // The link's target is relative to dat, so "../elsewhere/a.mdb" reaches the real
                // file in the sibling folder.
                ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere/a.mdb"), target));
            }
            const QString besidePath = c.beside == Beside::UsersPartFile ? real + QStringLiteral(".part")
                                       : c.beside == Beside::LeftoverPartialFile ? ReplacingFile::PartialPathFor(real)
                                                                                 : QString();
            if (!besidePath.isEmpty())
                write(besidePath, "beside");
            // For link cases this lists elsewhere, the folder of the real file, because that is
            // where leftovers and new files would appear.
            const QStringList before = entries(QFileInfo(real).path());

            EXPECT_EQ(writer.replace(files, target, source), c.replaced);

            EXPECT_EQ(read(real), c.replaced ? "new" : "old");
            // With no old file, the mode comes from the umask. A refused 0444 file must keep 0444,
            // and a replaced one keeps its old mode.
            EXPECT_EQ(ModeOf(real), c.oldMode.value_or(NewFileMode()));
            if (c.throughLink) {
                EXPECT_TRUE(QFileInfo(target).isSymLink());
                EXPECT_EQ(QFileInfo(target).symLinkTarget(), QFileInfo(real).absoluteFilePath());
                // dat must still hold only the link: the replacement went through it and left
                // nothing beside it.
                EXPECT_EQ(entries(dat), QStringList{"a.mdb"});
            }
            // The expected listing is the one taken before, plus a.mdb if it was newly created,
            // minus the leftover partial file when a replacement removed it. A refused replacement
            // leaves the leftover in place.
            QStringList after = before;
            if (!c.oldMode)
                after << QStringLiteral("a.mdb");
            if (c.beside == Beside::LeftoverPartialFile && c.replaced)
                after.removeAll(QFileInfo(besidePath).fileName());
            after.sort();
            EXPECT_EQ(entries(QFileInfo(real).path()), after);
            if (c.beside == Beside::UsersPartFile) {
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
        // On Linux, the /proc/self/fd entry links to the path the descriptor is open on. Reading
        // the target at the same moment shows whether the rename has happened yet.
        const QString synced = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        QFile target(Target());
        Synced << synced + QStringLiteral(" with target ") +
                      QString::fromLatin1(target.open(QIODevice::ReadOnly) ? target.readAll() : "<missing>");
        // The call is passed on so the real sync still runs and its result reaches Commit.
        return ReplacingFile::SyncToDisk(fd);
    }
};

TEST_F(ReplacingFileTest, AFileForcedToDiskIsSyncedAndThenItsFolderAfterTheRename)
{
    // The canonical path is used because the /proc link resolves every link. The temporary folder
    // may lie under one, and then the paths would not compare equal.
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
        // The target is reset each case because the previous case left "new" in it.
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
