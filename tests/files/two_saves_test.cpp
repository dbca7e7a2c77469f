// Two saves of one shared file at once never lose it: a save that reports success has put its own bytes in the
// file, one that reports failure has put none there and says the file is in use, and a reader never finds the
// file empty or torn. Among saves with locks, one that is busy is told so when it opens, before it has written
// anything. Both saves may succeed, the later replacing the earlier, on a file system without locks or when one
// comes in the instant the other's file is on its way into place; the file is still never lost, nor where one save
// has locks and the other none.
//
// Each save runs on a thread of its own and is stopped at the named steps of a save, so that the other comes
// between exactly there; then several processes save the same file over and over while this one reads it.
#include "files/save_outcome.h"
#include "platform/files/replacing_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using filestest::Outcome;
using filestest::Save;
using platform::files::ReplacingFile;

namespace {

const QString kBusy = QStringLiteral("ファイルが使用中です。");

// A file whose save calls a hook at each step where another save may come between; where so told, every lock
// it takes fails with that error (ENOLCK: a file system without locks).
class SteppedFile : public ReplacingFile {
public:
    using ReplacingFile::Step;
    SteppedFile(const QString& target, Sync sync, std::function<void(Step)> hook, int lockError = 0)
        : ReplacingFile(target, sync), m_hook(std::move(hook)), m_lockError(lockError)
    {}

    bool open(OpenMode mode) override
    {
        m_opened = ReplacingFile::open(mode);
        return m_opened;
    }
    bool Opened() const { return m_opened; }

protected:
    void Reached(Step step) override { m_hook(step); }
    int LockFile(int fd) override
    {
        if (m_lockError == 0)
            return ReplacingFile::LockFile(fd);
        errno = m_lockError;
        return -1;
    }

private:
    std::function<void(Step)> m_hook;
    int m_lockError;
    bool m_opened = false;
};
using Step = SteppedFile::Step;

// A save on a thread of its own that goes on only as far as the test lets it.
class SteppedSave {
public:
    SteppedSave(const QString& target, ReplacingFile::Sync sync, int lockError, const QByteArray& bytes)
        : m_target(target), m_sync(sync), m_lockError(lockError), m_bytes(bytes)
    {}
    ~SteppedSave()
    {
        RunTo(std::nullopt);
        if (m_thread.joinable())
            m_thread.join();
    }

    // Lets the save run until it stops at that step (nothing: until it ends); a save that has ended, or never
    // comes to the step, runs to its end.
    void RunTo(std::optional<Step> step)
    {
        std::unique_lock lock(m_mutex);
        m_stopAt = step;
        m_running = !m_ended;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_running; });
    }

    Outcome Result()
    {
        RunTo(std::nullopt);
        return m_outcome;
    }

    bool Opened()
    {
        RunTo(std::nullopt);
        return m_opened;
    }

private:
    void Run()
    {
        SteppedFile file(
            m_target, m_sync,
            [this](Step step) {
                std::unique_lock lock(m_mutex);
                if (m_stopAt != step)
                    return;
                m_running = false;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_running; });
            },
            m_lockError);
        const Outcome outcome = Save(file, m_bytes);
        std::lock_guard lock(m_mutex);
        m_outcome = outcome;
        m_opened = file.Opened();
        m_ended = true;
        m_running = false;
        m_changed.notify_all();
    }

    const QString m_target;
    const ReplacingFile::Sync m_sync;
    const int m_lockError;
    const QByteArray m_bytes;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Step> m_stopAt;
    bool m_running = false;
    bool m_ended = false;
    Outcome m_outcome;
    bool m_opened = false;
    std::thread m_thread;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The files in the folder that this process holds by a descriptor a program it starts would inherit, and with
// it a partial file's lock.
std::string Inherited(const QString& folder)
{
    const QString inFolder = QDir(folder).canonicalPath() + QLatin1Char('/');
    const QDir fds(QStringLiteral("/proc/self/fd"));
    QStringList held;
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString file = QFile::symLinkTarget(fds.filePath(fd));
        const int flags = ::fcntl(fd.toInt(), F_GETFD);
        if (file.startsWith(inFolder) && flags >= 0 && (flags & FD_CLOEXEC) == 0)
            held << file;
    }
    return held.join(QLatin1Char(' ')).toStdString();
}

TEST(TwoSaves, WhicheverStepTheOtherComesBetweenTheFileHoldsTheBytesOfTheSaveThatSucceeded)
{
    struct Move {
        char save;               // 'A' or 'B', each saving its own letter
        std::optional<Step> to;  // nothing: to its end
    };
    const struct {
        const char* what;
        ReplacingFile::Sync sync;
        bool leftover;  // a killed save's partial file lies beside the file beforehand
        std::vector<Move> moves;
        Outcome a, b;
        QByteArray file;
        QString name = QStringLiteral("P.mdb");  // of the file saved
        QByteArray locks = "AB";                 // the saves that the file system gives locks
        int noLock = ENOLCK;                     // what the lock of any other save fails with
    } cases[] = {
        {"A comes while B removes a leftover, and stops before its rename",
         ReplacingFile::Sync::ToDisk,
         true,
         {{'B', Step::RemovingLeftover}, {'A', Step::Renaming}, {'B', {}}},
         {false, kBusy},
         {true, {}},
         "B"},
        {"B takes A's partial file, made but not yet locked, for a leftover and holds its lock when A comes to lock it",
         ReplacingFile::Sync::ToDisk,
         false,
         {{'A', Step::Locking}, {'B', Step::RemovingLeftover}, {'A', {}}, {'B', {}}},
         {false, kBusy},
         {true, {}},
         "B"},
        {"B takes A's partial file, made but not yet locked, for a leftover and saves; A locks a file the name no "
         "longer names",
         ReplacingFile::Sync::ToDisk,
         false,
         {{'A', Step::Locking}, {'B', {}}, {'A', {}}},
         {false, kBusy},
         {true, {}},
         "B"},
        {"B comes while A, not forced to disk, stops before its rename",
         ReplacingFile::Sync::NotForced,
         false,
         {{'A', Step::Renaming}, {'B', {}}},
         {true, {}},
         {false, kBusy},
         "A"},
        {"B found the name free and meets A's partial file when it makes its own",
         ReplacingFile::Sync::ToDisk,
         false,
         {{'B', Step::Creating}, {'A', Step::Renaming}, {'B', {}}},
         {true, {}},
         {false, kBusy},
         "A"},
        {"B finds the name free while A has set its partial file aside, and saves before A's rename",
         ReplacingFile::Sync::ToDisk,
         false,
         {{'A', Step::SetAside}, {'B', {}}, {'A', {}}},
         {true, {}},
         {true, {}},
         "A"},
        {"B comes while A stops before its rename, the name too long for the hidden partial name",
         ReplacingFile::Sync::ToDisk,
         false,
         {{'A', Step::Renaming}, {'B', {}}},
         {true, {}},
         {false, kBusy},
         "A",
         QString(250, QLatin1Char('a')) + QStringLiteral(".mdb")},
        {"Without locks, B meets A's partial file while A stops before its rename, and makes its own under the next "
         "name",
         ReplacingFile::Sync::ToDisk,
         false,
         {{'A', Step::Renaming}, {'B', Step::Locking}, {'A', {}}, {'B', {}}},
         {true, {}},
         {true, {}},
         "B",
         QStringLiteral("P.mdb"),
         ""},
        {"A without locks stops before its rename; B with locks takes A's partial file for a leftover and makes its "
         "own under the name",
         ReplacingFile::Sync::ToDisk,
         false,
         {{'A', Step::Renaming}, {'B', Step::Locking}, {'A', {}}, {'B', {}}},
         {false, kBusy},
         {true, {}},
         "B",
         QStringLiteral("P.mdb"),
         "B"},
        {"Neither save can lock its partial file for an error of the disk: each is told so and leaves nothing",
         ReplacingFile::Sync::ToDisk,
         false,
         {{'A', {}}, {'B', {}}},
         {false, QStringLiteral("ディスクの読み書きでエラーが発生しました。")},
         {false, QStringLiteral("ディスクの読み書きでエラーが発生しました。")},
         "old",
         QStringLiteral("P.mdb"),
         "",
         EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString target = dir.filePath(c.name);
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        if (c.leftover) {
            QFile leftover(ReplacingFile::PartialPathFor(target));
            ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
            leftover.write("half");
        }
        SteppedSave a(target, c.sync, c.locks.contains('A') ? 0 : c.noLock, "A");
        SteppedSave b(target, c.sync, c.locks.contains('B') ? 0 : c.noLock, "B");
        for (const Move& move : c.moves)
            (move.save == 'A' ? a : b).RunTo(move.to);
        EXPECT_EQ(Inherited(dir.path()), "");  // a save stopped part way passes no lock on
        EXPECT_EQ(a.Result(), c.a);
        EXPECT_EQ(b.Result(), c.b);
        // A save with locks that is busy is told so when it opens; one without may be told only at its commit.
        if (c.locks.contains('A')) {
            EXPECT_EQ(a.Opened(), c.a.saved);
        }
        if (c.locks.contains('B')) {
            EXPECT_EQ(b.Opened(), c.b.saved);
        }
        EXPECT_EQ(ReadAll(target), c.file);
        EXPECT_EQ(Entries(dir.path()), QStringList{c.name});
    }
}

// A few processes save one file over and over while this one reads it. Each file saved is a save's mark
// repeated to a size that takes several writes, so that an empty or torn file shows.
constexpr int kSize = 3 << 16;
constexpr int kSavers = 4;

QByteArray Payload(int saver, int save)
{
    const QByteArray mark = QByteArray::number(saver * 1000 + save).rightJustified(8, '0') + '|';
    QByteArray bytes = mark.repeated(kSize / mark.size() + 1);
    bytes.truncate(kSize);
    return bytes;
}

// The save whose bytes these are: saver × 1000 + save; −1 when they are none of them whole.
int SaveOf(const QByteArray& bytes)
{
    bool number = false;
    const int id = bytes.left(8).toInt(&number);
    return number && bytes == Payload(id / 1000, id % 1000) ? id : -1;
}

// What a saver process tells of each save.
struct Report {
    int id;
    bool saved;
    bool busy;        // failed, saying the file is in use
    int seenRenamed;  // the save whose bytes the file held once this one was renamed into place
};

TEST(TwoSaves, SeveralProcessesSavingOneFileNeverLeaveItEmptyOrTornNorTakeEachOthersBytes)
{
    const struct {
        ReplacingFile::Sync sync;
        int saves;    // by each saver
        int locking;  // savers that the file system gives locks, the others none
    } cases[] = {{ReplacingFile::Sync::NotForced, 40, kSavers},
                 {ReplacingFile::Sync::ToDisk, 10, kSavers},
                 {ReplacingFile::Sync::NotForced, 40, 0},
                 {ReplacingFile::Sync::NotForced, 40, kSavers / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sync == ReplacingFile::Sync::ToDisk ? "forced to disk" : "not forced to disk");
        SCOPED_TRACE(std::to_string(c.locking) + " savers with locks");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("P.mdb"));
        {
            QFile first(target);
            ASSERT_TRUE(first.open(QIODevice::WriteOnly));
            first.write(Payload(0, 0));
        }
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        std::vector<pid_t> savers;
        for (int saver = 1; saver <= kSavers; ++saver) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(reports[0]);
                for (int save = 0; save < c.saves; ++save) {
                    Report report{saver * 1000 + save, false, false, -1};
                    SteppedFile file(
                        target, c.sync,
                        [&](Step step) {
                            if (step == Step::Renamed)
                                report.seenRenamed = SaveOf(ReadAll(target));
                        },
                        saver <= c.locking ? 0 : ENOLCK);
                    const Outcome outcome = Save(file, Payload(saver, save));
                    report.saved = outcome.saved;
                    report.busy = outcome.reason == kBusy;
                    if (::write(reports[1], &report, sizeof report) != sizeof report)
                        ::_exit(2);
                }
                ::_exit(0);
            }
            savers.push_back(pid);
        }
        ::close(reports[1]);

        QSet<int> read;
        int torn = 0;
        for (std::size_t ended = 0; ended < savers.size();) {
            if (const int id = SaveOf(ReadAll(target)); id >= 0)
                read.insert(id);
            else
                ++torn;
            ended = 0;
            for (pid_t& pid : savers) {
                int status = 0;
                if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
                    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                    pid = -pid;
                }
                ended += pid < 0 ? 1 : 0;
            }
        }
        QSet<int> saved{0};
        std::vector<Report> told;
        Report report;
        while (::read(reports[0], &report, sizeof report) == sizeof report) {
            told.push_back(report);
            if (report.saved)
                saved.insert(report.id);
        }
        ::close(reports[0]);

        EXPECT_EQ(torn, 0) << "reads that found the file empty or torn";
        ASSERT_EQ(told.size(), std::size_t(kSavers * c.saves));
        EXPECT_GT(saved.size(), 1);
        for (const Report& r : told) {
            SCOPED_TRACE(r.id);
            EXPECT_TRUE(r.saved || r.busy) << "a failure other than a file in use";
            if (r.saved) {  // its own bytes, or those of a save that came after it
                EXPECT_TRUE(r.seenRenamed == r.id || (r.seenRenamed > 0 && saved.contains(r.seenRenamed)));
            }
        }
        for (const int id : read)
            EXPECT_TRUE(saved.contains(id)) << id << " read, but that save reported failure";
        EXPECT_TRUE(saved.contains(SaveOf(ReadAll(target))));
        if (c.locking > 0 && c.locking < kSavers) {
            // A save with locks gives up its partial file when it finds it gone, which it is for an instant while a
            // save without locks has it aside: that file is left, under the partial name or the other's own, for the
            // next save with locks of a file kept on disk to remove.
            ReplacingFile last(target, ReplacingFile::Sync::ToDisk);
            EXPECT_TRUE(Save(last, Payload(0, 1)).saved);
        }
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("P.mdb")});
    }
}

}  // namespace
