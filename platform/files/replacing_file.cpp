#include "platform/files/replacing_file.h"

#include "platform/files/system_error_text.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <optional>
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
// browsers give their own files. Two bytes longer than the target's name, so that any name the folder takes
// leaves room for it.
constexpr char kPartialEnding[] = "~";

qsizetype NameStart(const QByteArray& path) { return path.lastIndexOf('/') + 1; }

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype start = NameStart(path);
    if (start == 0)
        return QByteArrayLiteral(".");
    return start == 1 ? QByteArrayLiteral("/") : path.left(start - 1);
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

QString ReplacingFile::PartialPathFor(const QString& path)
{
    const qsizetype start = path.lastIndexOf(QLatin1Char('/')) + 1;
    return path.left(start) + QLatin1Char('.') + path.mid(start) + QLatin1String(kPartialEnding);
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
    const QByteArray partial = QFile::encodeName(PartialPathFor(QFile::decodeName(real_)));
    if (!RemoveLeftover(partial))
        return false;
    struct stat old;
    const bool replacing = ::stat(real_.constData(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && !MayReplace(real_, old)) {
        Fail(EACCES);
        return false;
    }
    // Never through a link or over a file that appeared meanwhile.
    fd_ = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        Fail(errno);
        return false;
    }
    partial_ = partial;
    // Held until the partial file is renamed or removed: another save of the same file (a project shared
    // in a folder) sees a save under way and does not take the file for a leftover.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
        // Another save took the new file for a leftover in the instant before the lock: the name is its now.
        Fail(errno == EWOULDBLOCK ? EBUSY : errno);
        CloseDescriptor();
        return false;
    }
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

// A partial file of the target that a killed run left is removed. One that another save still holds locked
// is that save's own: this one is refused (busy) rather than take its place.
bool ReplacingFile::RemoveLeftover(const QByteArray& partial)
{
    const int leftover = ::open(partial.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (leftover >= 0) {
        const bool held = ::flock(leftover, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(leftover);
        if (held) {
            Fail(EBUSY);
            return false;
        }
    }
    if (::unlink(partial.constData()) != 0 && errno != ENOENT) {
        Fail(errno);
        return false;
    }
    return true;
}

// Whether the partial file's name still names the file this object wrote: a save that took it for a
// leftover in the instant before it was locked has put its own there.
bool ReplacingFile::PartialIsOurs() const
{
    struct stat ours, named;
    return ::fstat(fd_, &ours) == 0 && ::lstat(partial_.constData(), &named) == 0 && ours.st_dev == named.st_dev &&
           ours.st_ino == named.st_ino;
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
    if (failure_ == 0 && !PartialIsOurs()) {
        Fail(EBUSY);
        CloseDescriptor();
        return false;  // the file under that name is another save's: it is left to that save
    }
    // A file forced to disk is renamed while still open and locked, so that no other save can take it for a
    // leftover meanwhile; one that is not may only learn of a failed write when it is closed, before that.
    if (sync_ == Sync::NotForced)
        CloseDescriptor();
    if (failure_ == 0 && std::rename(partial_.constData(), real_.constData()) != 0)
        Fail(errno);
    if (failure_ != 0) {
        ::unlink(partial_.constData());
        CloseDescriptor();
        return false;
    }
    CloseDescriptor();
    committed_ = true;
    if (sync_ == Sync::ToDisk)
        SyncFolder();
    return failure_ == 0;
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
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(partial_.constData());
}

QString ReplacingFile::FailureReason() const { return failure_ != 0 ? SystemErrorText(failure_) : QString(); }

}  // namespace platform::files
