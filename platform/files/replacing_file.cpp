#include "platform/files/replacing_file.h"

#include "platform/files/system_error_text.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {
namespace {

// A PDF engine writes many pieces of a few bytes: they are written in blocks of this size.
constexpr qsizetype kBlock = 1 << 16;

}  // namespace

ReplacingFile::ReplacingFile(const QString& target, Sync sync)
    : target_(target), partial_(target + QStringLiteral(".part")), sync_(sync)
{}

ReplacingFile::~ReplacingFile()
{
    if (!committed_)
        Discard();
}

bool ReplacingFile::open(OpenMode mode)
{
    // A file that failed once stays failed: what it lost is not written again.
    if (failure_ != 0 || isOpen() || fd_ >= 0 || committed_ || (mode & ReadOnly) || !(mode & WriteOnly))
        return false;
    fd_ = ::open(QFile::encodeName(partial_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        Fail(errno);
        return false;
    }
    return QIODevice::open(WriteOnly | Unbuffered);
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
        return true;
    if (fd_ < 0) {
        Fail(EBADF);  // never opened, or already discarded
        return false;
    }
    close();
    if (failure_ == 0 && sync_ == Sync::ToDisk && ::fsync(fd_) != 0)
        Fail(errno);
    CloseDescriptor();
    if (failure_ == 0 &&
        std::rename(QFile::encodeName(partial_).constData(), QFile::encodeName(target_).constData()) != 0)
        Fail(errno);
    if (failure_ != 0) {
        ::unlink(QFile::encodeName(partial_).constData());
        return false;
    }
    committed_ = true;
    return true;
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
    ::unlink(QFile::encodeName(partial_).constData());
}

QString ReplacingFile::FailureReason() const { return failure_ != 0 ? SystemErrorText(failure_) : QString(); }

}  // namespace platform::files
