// A file is saved when the hidden name of its partial file cannot be used: the target's name leaves no room for
// it, or something under it is not this save's to remove. Another name that is still a partial file's is taken,
// and whatever stood under the hidden name is left as it was. A save removes what killed saves left under the
// partial names after its own, or had set aside under names of their own. When no name serves, the reason told is
// one that holds for the whole folder before one that holds for a single name.
#include "files/save_outcome.h"
#include "platform/files/replacing_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using filestest::Outcome;
using platform::files::ReplacingFile;

namespace {

// Two users who share a folder: the one who saves, and the one whose killed save left a partial file.
constexpr uid_t kSaver = 65534;
constexpr uid_t kOtherUser = 65533;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes, std::optional<uid_t> owner = {}, mode_t mode = 0644)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
    if (owner) {
        ASSERT_EQ(::chown(name.constData(), *owner, *owner), 0);
    }
}

// Saves "new" over the target, as the given user in a process of its own.
Outcome SaveAs(std::optional<uid_t> user, const QString& target)
{
    if (!user) {
        ReplacingFile file(target);
        return filestest::Save(file, "new");
    }
    int told[2];
    if (::pipe(told) != 0)
        return {false, QStringLiteral("<no pipe>")};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(told[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)
            ::_exit(3);
        ReplacingFile file(target);
        const Outcome outcome = filestest::Save(file, "new");
        const QByteArray said = (outcome.saved ? "1" : "0") + outcome.reason.toUtf8();
        ::_exit(::write(told[1], said.constData(), std::size_t(said.size())) == said.size() ? 0 : 2);
    }
    ::close(told[1]);
    QByteArray said;
    char buffer[256];
    for (ssize_t got; pid > 0 && (got = ::read(told[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    ::close(told[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, QStringLiteral("<the save as another user did not run>")};
    return {said.startsWith('1'), QString::fromUtf8(said.mid(1))};
}

TEST(PartialNames, AFileIsSavedUnderAnotherPartialNameWhenTheHiddenOneCannotBeUsed)
{
    const QString japanese = QStringLiteral("aa") + QString(83, QChar(0x69CB)) + QStringLiteral(".mdb");
    ASSERT_EQ(QFile::encodeName(japanese).size(), 255);
    const struct {
        const char* what;
        QString name;       // of the file saved
        mode_t folderMode;  // of the folder it lies in
        // The file is the saver's, saved by the saver; the folder and what lies beside it another user's.
        bool shared;
        // Puts what lies beside the file beforehand; gives the names that must stay there.
        std::function<QStringList(const QString& target)> beside;
        Outcome outcome;
    } cases[] = {
        {"a name of 254 bytes",
         QString(250, QLatin1Char('a')) + QStringLiteral(".mdb"),
         0755,
         false,
         [](const QString&) { return QStringList(); },
         {true, {}}},
        {"a name of 255 bytes, its characters three bytes each",
         japanese,
         0755,
         false,
         [](const QString&) { return QStringList(); },
         {true, {}}},
        {"a link under the hidden name",
         QStringLiteral("P.mdb"),
         0755,
         false,
         [](const QString& target) {
             QFile::link(QStringLiteral("elsewhere"), ReplacingFile::PartialPathFor(target));
             return QStringList{QStringLiteral(".P.mdb~")};
         },
         {true, {}}},
        {"a folder under the hidden name, a killed save's partial file under the next",
         QStringLiteral("P.mdb"),
         0755,
         false,
         [](const QString& target) {
             QDir().mkdir(ReplacingFile::PartialPathFor(target));
             Write(ReplacingFile::PartialPathFor(target, 1), "half");
             return QStringList{QStringLiteral(".P.mdb~")};
         },
         {true, {}}},
        {"another user's leftover in a folder with the sticky bit",
         QStringLiteral("P.mdb"),
         01777,
         true,
         [](const QString& target) {
             Write(ReplacingFile::PartialPathFor(target), "half", kOtherUser, 0644);
             return QStringList{QStringLiteral(".P.mdb~")};
         },
         {true, {}}},
        {"another user's leftover the saver may not read",
         QStringLiteral("P.mdb"),
         0777,
         true,
         [](const QString& target) {
             Write(ReplacingFile::PartialPathFor(target), "half", kOtherUser, 0600);
             return QStringList{QStringLiteral(".P.mdb~")};
         },
         {true, {}}},
        {"killed saves' partial files under the later names, a folder among them",
         QStringLiteral("P.mdb"),
         0755,
         false,
         [](const QString& target) {
             Write(ReplacingFile::PartialPathFor(target, 1), "half");
             QDir().mkdir(ReplacingFile::PartialPathFor(target, 2));
             Write(ReplacingFile::PartialPathFor(target, 3), "half");
             return QStringList{QFileInfo(ReplacingFile::PartialPathFor(target, 2)).fileName()};
         },
         {true, {}}},
        {"a killed save's file set aside under a name of its own, and one of another file's save",
         QStringLiteral("P.mdb"),
         0755,
         false,
         [](const QString& target) {
             const QDir folder = QFileInfo(target).dir();
             Write(folder.filePath(QStringLiteral(".P.mdb.0123456789abcdef~")), "whole");
             Write(folder.filePath(QStringLiteral(".Q.mdb.0123456789abcdef~")), "whole");
             return QStringList{QStringLiteral(".Q.mdb.0123456789abcdef~")};
         },
         {true, {}}},
        {"links under every partial name",
         QStringLiteral("P.mdb"),
         0755,
         false,
         [](const QString& target) {
             QStringList links;
             for (int choice = 0; choice < ReplacingFile::kPartialNames; ++choice) {
                 QFile::link(QStringLiteral("elsewhere"), ReplacingFile::PartialPathFor(target, choice));
                 links << QFileInfo(ReplacingFile::PartialPathFor(target, choice)).fileName();
             }
             return links;
         },
         {false, QStringLiteral("同じ名前のファイルがあります。")}},
        {"a folder the saver may not write, the name too long for the hidden partial name",
         QString(250, QLatin1Char('a')) + QStringLiteral(".mdb"),
         0755,
         true,
         [](const QString&) { return QStringList(); },
         {false, QStringLiteral("アクセスが拒否されました。")}},
        {"a link that leads back to itself",
         QStringLiteral("P.mdb"),
         0755,
         false,
         [](const QString& target) {
             QFile::link(QStringLiteral("loop.mdb"), target);
             QFile::link(QStringLiteral("P.mdb"), QFileInfo(target).dir().filePath(QStringLiteral("loop.mdb")));
             return QStringList{QStringLiteral("loop.mdb")};
         },
         {false, QStringLiteral("シンボリック リンクが循環しています。")}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);  // for the other users
    QStringList notRun;
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.shared && ::geteuid() != 0) {
            notRun << QString::fromUtf8(c.what);  // only the superuser can give a file to other users
            continue;
        }
        const QString folder = dir.filePath(QString::number(++row));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        const QString target = folder + QLatin1Char('/') + c.name;
        QStringList left = c.beside(target);
        if (!QFileInfo(target).isSymLink())
            Write(target, "old", c.shared ? std::optional<uid_t>(kSaver) : std::nullopt);
        left << QFileInfo(target).fileName();
        left.sort();

        EXPECT_EQ(SaveAs(c.shared ? std::optional<uid_t>(kSaver) : std::nullopt, target), c.outcome);
        if (c.outcome.saved) {
            EXPECT_EQ(ReadAll(target), QByteArray("new"));
        }
        EXPECT_EQ(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            left);
    }
    if (!notRun.isEmpty())
        GTEST_SKIP() << "not run without the superuser: " << notRun.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
