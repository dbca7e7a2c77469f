#include "platform/forms/instance_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::forms {

InstanceLock::InstanceLock(QString lockFilePath) : m_path(std::move(lockFilePath)) {}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing releases the lock; the file stays for the next copy
}

bool InstanceLock::TryAcquire()
{
    if (m_fd >= 0)
        return true;
    // O_NOFOLLOW: the fallback lives in a shared temporary folder, where a planted link must not be followed.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

QString InstanceLock::DefaultLockPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return QDir(runtime).filePath(QStringLiteral("quorvel.lock"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("quorvel-%1.lock").arg(::getuid()));
}

}  // namespace platform::forms
