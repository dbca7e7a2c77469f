#include "platform/files/replacing_file.h"

#include "platform/files/system_error_text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {

// A PDF engine writes many pieces of a few bytes: they are written in blocks of this size.
constexpr qsizetype kBlock = 1 << 16;

// Links followed before a chain counts as a loop, as the system counts them.
constexpr int kMostLinks = 40;

// What a partial file's name ends in, after the hidden name of its target: not ".mdb", ".pdf", ".pct" or
// ".dat", so no project, PDF, page image or settings file can bear it, and not ".part", a name users and
// browsers give their own files. The hidden name is two bytes longer than the target's: a name of 254 or 255
// bytes leaves no room for it, and the other names are used.
constexpr char kPartialEnding[] = "~";

// The other names: the start of the target's name, a tag of this many hex digits and the ending,
// ".a.mdb.1f0c39e2~". Such a name is kShortName bytes long at most, or as long as the target's name once that is
// longer, so that it fits wherever the target's name fits: a target's name of up to kShortName − 11 bytes is kept
// whole, a longer one cut (a character kept whole). Saves of one file meet only where they cut its name alike.
// The name a save sets its partial file aside under (see SetAside) is made alike, with a random tag of
// kOwnTagLength digits.
constexpr qsizetype kTagLength = 8;
constexpr qsizetype kOwnTagLength = 16;
constexpr qsizetype kShortName = 32;

qsizetype NameStart(const QByteArray& path) { return path.lastIndexOf('/') + 1; }

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype start = NameStart(path);
    if (start == 0)
        return QByteArrayLiteral(".");
    return start == 1 ? QByteArrayLiteral("/") : path.left(start - 1);
}

// The start of a target's name, the tag and the ending (see kShortName).
QByteArray TaggedName(const QByteArray& name, const QByteArray& tag)
{
    const qsizetype added = 2 + tag.size() + qsizetype(sizeof kPartialEnding) - 1;  // the dots, tag and ending
    qsizetype kept = std::min(name.size(), std::max(name.size(), kShortName) - added);
    while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
        --kept;  // a character is kept whole
    return '.' + name.left(kept) + '.' + tag + kPartialEnding;
}

// The name of the partial file for a target's name (see PartialPathFor).
QByteArray PartialName(const QByteArray& name, int choice)
{
    if (choice == 0)
        return '.' + name + kPartialEnding;
    // '/' never stands in a name, so the name and the choice cannot run together.
    const QByteArray tag = QCryptographicHash::hash(name + '/' + QByteArray::number(choice), QCryptographicHash::Sha256)
                               .toHex()
                               .left(kTagLength);
    return TaggedName(name, tag);
}

// The path of the partial file for the file at path, under the name of that choice.
QByteArray PartialPath(const QByteArray& path, int choice)
{
    const qsizetype start = NameStart(path);
    return path.left(start) + PartialName(path.mid(start), choice);
}

// A name for the partial file of the file at path that no other save comes to (see SetAside).
QByteArray OwnPath(const QByteArray& path)
{
    const qsizetype start = NameStart(path);
    const QByteArray tag =
        QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(kOwnTagLength, '0');
    return path.left(start) + TaggedName(path.mid(start), tag);
}

// The names OwnPath gives the partial files of a target of one name: the same start and ending, a tag of
// kOwnTagLength hexadecimal digits between.
class OwnNames {
public:
    explicit OwnNames(const QByteArray& name) : like_(TaggedName(name, QByteArray(kOwnTagLength, '0')))
    {
        tagStart_ = like_.size() - kOwnTagLength - (qsizetype(sizeof kPartialEnding) - 1);
    }

    bool Match(const QByteArray& entry) const
    {
        if (entry.size() != like_.size() || !entry.startsWith(like_.left(tagStart_)) || !entry.endsWith(kPartialEnding))
            return false;
        return std::all_of(entry.begin() + tagStart_, entry.begin() + tagStart_ + kOwnTagLength,
                           [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    }

private:
    QByteArray like_;
    qsizetype tagStart_ = 0;
};

// The paths beside the file at path that bear names OwnPath gives its partial files: the folder's names are read,
// none of its files looked at.
QList<QByteArray> OwnPathsBeside(const QByteArray& path)
{
    QList<QByteArray> found;
    DIR* folder = ::opendir(FolderOf(path).constData());
    if (folder == nullptr)
        return found;
    const qsizetype start = NameStart(path);
    const OwnNames own(path.mid(start));
    while (const dirent* entry = ::readdir(folder)) {
        if (own.Match(QByteArray::fromRawData(entry->d_name, qsizetype(std::strlen(entry->d_name)))))
            found << path.left(start) + entry->d_name;
    }
    ::closedir(folder);
    return found;
}

// Renames, where the file system can, without replacing what came under the new name meanwhile: 0, or why not.
// Where it cannot (NFS), the rename replaces.
int RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Why a name of the partial file cannot be used, where another name may serve: too long for the folder, a
// file of another user (or one this user may not read) that the folder's sticky bit keeps, a link, a folder,
// anything else that no save made, or a partial file whose save cannot be proved over (ENOLCK: no locks).
bool AnotherNameMayServe(int errorNumber)
{
    switch (errorNumber) {
    case ENAMETOOLONG:
    case EACCES:
    case EPERM:
    case ELOOP:
    case EISDIR:
    case EEXIST:
    case ENXIO:
    case ENOLCK: return true;
    default: return false;
    }
}

// How much a reason a name was passed by tells once no name served: no write access may hold for the whole
// folder, a partial file whose save cannot be proved over may be a save still under way, and the rest holds for
// one name alone. A read-only, full or over-quota folder ends the search at the first name.
int Weight(int reason)
{
    switch (reason) {
    case 0: return -1;
    case EACCES:
    case EPERM: return 2;
    case ENOLCK: return 1;
    default: return 0;
    }
}

bool IsLink(const QByteArray& path)
{
    struct stat entry;
    return ::lstat(path.constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
}

enum class Under { TheFile, Nothing, Another };

// What the name names now, beside the open file fd: a name is looked at without following a link.
Under UnderName(const QByteArray& name, int fd)
{
    struct stat open, named;
    if (::fstat(fd, &open) != 0)
        return Under::Another;
    if (::lstat(name.constData(), &named) != 0)
        return errno == ENOENT ? Under::Nothing : Under::Another;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino ? Under::TheFile : Under::Another;
}

// The file that path names once every symbolic link on its last part is followed; a link that names a
// missing file gives that file's path. Nothing, with errno set, when the chain loops or cannot be read.
std::optional<QByteArray> PastLinks(QByteArray path)
{
    for (int links = 0; links < kMostLinks; ++links) {
        struct stat entry;
        if (::lstat(path.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return path;
        QByteArray named(entry.st_size > 0 ? entry.st_size + 1 : 4096, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), named.data(), static_cast<std::size_t>(named.size()));
        if (length < 0)
            return std::nullopt;
        named.truncate(length);
        path = named.startsWith('/') ? named : path.left(NameStart(path)) + named;
    }
    errno = ELOOP;
    return std::nullopt;
}

// A file its owner has marked read-only is not replaced, also by a user (root) whom the system would let
// write it; nor is one this user may not write.
bool MayReplace(const QByteArray& path, const struct stat& file)
{
    return (file.st_mode & S_IWUSR) != 0 && ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

ReplacingFile::ReplacingFile(const QString& target, Sync sync) : target_(target), sync_(sync) {}

ReplacingFile::~ReplacingFile()
{
    if (!committed_)
        Discard();
}

QString ReplacingFile::PartialPathFor(const QString& path, int choice)
{
    const qsizetype start = path.lastIndexOf(QLatin1Char('/')) + 1;
    return path.left(start) + QFile::decodeName(PartialName(QFile::encodeName(path.mid(start)), choice));
}

bool ReplacingFile::open(OpenMode mode)
{
    // A file that failed once stays failed: what it lost is not written again.
    if (failure_ != 0 || isOpen() || fd_ >= 0 || committed_ || (mode & ReadOnly) || !(mode & WriteOnly))
        return false;
    if (!StartPartial())
        return false;
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool ReplacingFile::StartPartial()
{
    const std::optional<QByteArray> real = PastLinks(QFile::encodeName(target_));
    if (!real) {
        Fail(errno);
        return false;
    }
    real_ = *real;
    struct stat old;
    const bool replacing = ::stat(real_.constData(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && !MayReplace(real_, old)) {
        Fail(EACCES);
        return false;
    }
    if (!TakePartialName())
        return false;
    if (!replacing)
        return true;
    // The group is what keeps a shared project shared; the owner is kept too where the system lets the user give
    // a file away (root). Where the system refuses, the file is the user's own, as a new file is.
    if (::fchown(fd_, ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) {
        Fail(errno);
    } else if (::fchmod(fd_, old.st_mode & 07777) != 0) {
        Fail(errno);
    }
    if (failure_ == 0)
        return true;
    Discard();
    return false;
}

// Two saves of one file (a project shared in a folder) never lose it, because a partial file is locked from
// just after it is made until after it is renamed into place or removed, a save removes a file under a partial
// file's name only while it holds that file's lock and sees the name still naming it, and a save renames over
// the target only its own file, set aside under a name no other save comes to (see SetAside):
// - no save removes the partial file of a save under way whose lock it sees;
// - a save that meets another's partial file, locked or made under the name after it looked, is busy;
// - a save that found the name free and made its file, and another that took that file for a leftover in the
//   instant before its lock, cannot both go on: the second removes it only holding its lock, and the first sees
//   its name no longer naming its file once it has the lock.
// The names are tried in turn until one is taken; a save under way under one of them makes this one busy.
// Where the file system has no locks, no partial file is removed, as nothing proves its save over: a save that
// meets another's partial file takes the next name, and of two saves the later replaces the earlier. A killed
// save's partial file then stays until removed by hand. Where a save's lock does not reach another save (that
// one's computer has locks and this one's none, or locks reach only the computer that takes them), the other
// may remove this save's partial file as a leftover and make its own under the name: this save finds another's
// file when it sets its own aside, and is busy.
bool ReplacingFile::TakePartialName()
{
    int told = 0;
    for (int choice = 0; choice < kPartialNames; ++choice) {
        const int reason = TakeName(PartialPath(real_, choice));
        if (reason == 0) {
            choice_ = choice;
            return true;
        }
        if (!AnotherNameMayServe(reason)) {
            Fail(reason);  // a save under way, or a failure no name escapes: not why an earlier name was passed by
            return false;
        }
        if (Weight(reason) > Weight(told))
            told = reason;
    }
    Fail(told == ENOLCK ? EBUSY : told);
    return false;
}

// Makes the partial file under that name, locked: 0, or why not (EBUSY when another save is under way).
int ReplacingFile::TakeName(const QByteArray& partial)
{
    if (const int reason = RemoveLeftover(partial); reason != 0)
        return reason;
    Reached(Step::Creating);
    // Never through a link or over a file that came meanwhile: that is another save's.
    const int fd = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? EBUSY : errno;
    Reached(Step::Locking);
    // Without locks the file is kept: no save without locks removes it, and one with locks that does is found out
    // by SetAside.
    if (const int locked = Lock(fd); locked != 0 && locked != ENOLCK) {
        // Busy: another save holds it for a leftover and removes it. Otherwise it cannot be locked, and it goes.
        if (locked != EBUSY && UnderName(partial, fd) == Under::TheFile)
            ::unlink(partial.constData());
        ::close(fd);
        return locked;
    }
    if (UnderName(partial, fd) != Under::TheFile) {
        ::close(fd);  // another save removed it as a leftover before the lock; the name is that save's now
        return EBUSY;
    }
    fd_ = fd;
    partial_ = partial;
    return 0;
}

// A partial file that a killed save left under the name is removed: 0 once the name is free, or why not.
// Only a file opened without following a link, locked without waiting and seen still under the name is
// removed; a link, a folder, a file that cannot be opened and one that cannot be locked are left as they are.
int ReplacingFile::RemoveLeftover(const QByteArray& partial)
{
    int leftover = ::open(partial.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (leftover < 0 && errno == EACCES)  // a partial file takes the mode of its target, write-only too
        leftover = ::open(partial.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (leftover < 0) {
        if (errno == ELOOP && IsLink(partial))
            return EEXIST;  // O_NOFOLLOW refuses every link so: the name is taken, nothing loops
        return errno == ENOENT ? 0 : errno;
    }
    int reason = 0;
    struct stat file;
    if (const int locked = Lock(leftover); locked != 0) {
        reason = locked;  // a save under way, or without locks one that may be
    } else if (const Under under = UnderName(partial, leftover); under != Under::TheFile) {
        // Renamed into place or removed since it was opened; or another save's file came under the name.
        reason = under == Under::Nothing ? 0 : EBUSY;
    } else if (::fstat(leftover, &file) != 0) {
        reason = errno;
    } else if (!S_ISREG(file.st_mode)) {
        reason = S_ISDIR(file.st_mode) ? EISDIR : EEXIST;  // no save made it
    } else {
        Reached(Step::RemovingLeftover);
        if (::unlink(partial.constData()) != 0 && errno != ENOENT)
            reason = errno;  // another user's file in a folder with the sticky bit
    }
    ::close(leftover);  // the lock goes only once the name is free
    return reason;
}

// Moves the partial file to a name no other save comes to, so that what is renamed over the target, or removed,
// under that name is this save's own file: where a save's lock does not reach another (see TakePartialName), the
// other may have removed its partial file and made its own under the name. 0 once this save's file is under its
// own name (aside_), EBUSY when the file under the partial name was another's, or why the rename failed.
// A save killed between this rename and the next leaves its whole file under its own name, beside a target it did
// not replace; a later save removes it once it can lock it (see RemoveLaterLeftovers).
int ReplacingFile::SetAside()
{
    if (!aside_.isEmpty())  // removed as a leftover by a save this one's lock does not reach, or moved by hand
        return UnderName(aside_, fd_) == Under::TheFile ? 0 : EBUSY;
    const QByteArray own = OwnPath(real_);
    if (const int reason = RenameNoReplace(partial_, own); reason != 0)
        return reason == ENOENT ? EBUSY : reason;  // removed as a leftover, and nothing made under the name since
    if (UnderName(own, fd_) == Under::TheFile) {
        aside_ = own;
        return 0;
    }
    // Another save's file: given back, that save finds it under its name. A third save's file that came under the
    // name meanwhile stays (or, where the file system cannot refuse, is replaced, and that save fails); the file
    // here then stays, its save, its name not naming its file, fails, and a later save removes it as a leftover.
    RenameNoReplace(own, partial_);
    partial_.clear();  // this save's file is under no name it knows
    return EBUSY;
}

// Whether the partial file's name still names the file this object wrote. A save whose lock does not reach
// another's may find it not (see TakePartialName); so may one whose file a user or another program moved.
bool ReplacingFile::PartialIsOurs() const
{
    return fd_ >= 0 && !partial_.isEmpty() && UnderName(partial_, fd_) == Under::TheFile;
}

// The partial file is removed while still locked, and only once set aside as this save's own: once the lock goes,
// another save may take the name. A file plainly another's is not moved at all.
void ReplacingFile::RemovePartial()
{
    if (fd_ < 0)
        return;
    if ((!aside_.isEmpty() || PartialIsOurs()) && SetAside() == 0)
        ::unlink(aside_.constData());
    ::close(fd_);
    fd_ = -1;
}

void ReplacingFile::close()
{
    if (!isOpen())
        return;
    WriteGathered();
    QIODevice::close();
}

qint64 ReplacingFile::writeData(const char* data, qint64 size)
{
    if (failure_ != 0 || fd_ < 0)
        return -1;
    if (gathered_.size() + size > kBlock && !WriteGathered())
        return -1;
    if (size >= kBlock)
        return WriteAll(data, size) ? size : -1;
    gathered_.append(data, size);
    return size;
}

qint64 ReplacingFile::WriteToFile(int fd, const char* data, qint64 size)
{
    return ::write(fd, data, static_cast<std::size_t>(size));
}

int ReplacingFile::SyncToDisk(int fd) { return ::fsync(fd); }

int ReplacingFile::LockFile(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB); }

// 0 once the file is locked; EBUSY while another save holds it; ENOLCK where the file system has no locks, so
// that nothing proves the file's save over; or the failure.
int ReplacingFile::Lock(int fd)
{
    if (LockFile(fd) == 0)
        return 0;
    if (errno == EWOULDBLOCK)
        return EBUSY;
    return errno == EOPNOTSUPP ? ENOLCK : errno;
}

bool ReplacingFile::WriteAll(const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = WriteToFile(fd_, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Fail(written < 0 ? errno : ENOSPC);  // nothing taken and no error: the disk has no room
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool ReplacingFile::WriteGathered()
{
    if (failure_ != 0)
        return false;
    const bool written = WriteAll(gathered_.constData(), gathered_.size());
    gathered_.clear();
    return written;
}

void ReplacingFile::Fail(int errorNumber)
{
    if (failure_ == 0)
        failure_ = errorNumber != 0 ? errorNumber : EIO;
}

void ReplacingFile::CloseDescriptor()
{
    if (fd_ < 0)
        return;
    if (::close(fd_) != 0)
        Fail(errno);
    fd_ = -1;
}

bool ReplacingFile::Commit()
{
    if (committed_)
        return failure_ == 0;
    if (fd_ < 0) {
        Fail(EBADF);  // never opened, or already discarded
        return false;
    }
    close();
    if (failure_ == 0 && sync_ == Sync::ToDisk && SyncToDisk(fd_) != 0)
        Fail(errno);
    // The file is closed before the rename, so that a file system that writes only on the close tells of a
    // failed write while the old file is still in place. The lock stays with a second descriptor of the same
    // open file until after the rename, in every mode: no other save may take the file for a leftover meanwhile.
    if (failure_ == 0) {
        const int held = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);  // no program started meanwhile keeps the lock
        if (held < 0) {
            Fail(errno);
        } else {
            CloseDescriptor();
            fd_ = held;
        }
    }
    if (failure_ == 0 && !PartialIsOurs())
        Fail(EBUSY);  // removed as a leftover by a save this one's lock does not reach, or moved by hand
    if (failure_ == 0) {
        Reached(Step::Renaming);
        if (const int reason = SetAside(); reason != 0) {
            Fail(reason);
        } else {
            Reached(Step::SetAside);
            if (std::rename(aside_.constData(), real_.constData()) != 0)
                Fail(errno == ENOENT ? EBUSY : errno);  // as in SetAside, removed as a leftover
        }
    }
    if (failure_ != 0) {
        RemovePartial();
        return false;
    }
    committed_ = true;
    Reached(Step::Renamed);
    ::close(fd_);  // only the lock: nothing was written through it since the close above
    fd_ = -1;
    if (sync_ == Sync::ToDisk)
        SyncFolder();
    RemoveLaterLeftovers();
    return failure_ == 0;
}

// The search for a name stops at the first that serves, so a killed save's partial file under a later name is
// removed here, once this save is in place; so is one that a save killed before its rename had set aside under
// its own name, which no save comes to but by reading the folder's names. What cannot be removed stays, and the
// save has succeeded all the same.
void ReplacingFile::RemoveLaterLeftovers()
{
    for (int choice = choice_ + 1; choice < kPartialNames; ++choice)
        RemoveLeftover(PartialPath(real_, choice));
    // Only for files kept on disk: the folder of a work file written by the thousand (a page image) is not read
    // after each of them, and its leftovers go with the folder's work files.
    if (sync_ != Sync::ToDisk)
        return;
    for (const QByteArray& own : OwnPathsBeside(real_))
        RemoveLeftover(own);
}

// The rename is written to disk with the folder: until then a crash may bring the old file back. The new
// file is in place whatever happens here, so only the disk's own failure to write is told; a file system
// that cannot sync a folder, or a folder this user may not read, has nothing more to do.
void ReplacingFile::SyncFolder()
{
    const int folder = ::open(FolderOf(real_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    if (SyncToDisk(folder) != 0 && errno != EINVAL && errno != EOPNOTSUPP && errno != EROFS)
        Fail(errno);
    ::close(folder);
}

void ReplacingFile::Discard()
{
    if (isOpen())
        QIODevice::close();
    gathered_.clear();
    RemovePartial();
}

QString ReplacingFile::FailureReason() const { return failure_ != 0 ? SystemErrorText(failure_) : QString(); }

}  // namespace platform::files
