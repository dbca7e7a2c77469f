// Tells whether the program already runs for this user: a lock on a file in the user's runtime folder,
// which exists before the program's own folders do and is released by the system when a copy ends,
// even when it crashes.
#pragma once

#include <QString>

namespace platform::forms {

class InstanceLock {
public:
    explicit InstanceLock(QString lockFilePath = DefaultLockPath());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this copy now holds the lock (it keeps it until destroyed); false when another copy
    // holds it or the lock file cannot be opened.
    bool TryAcquire();
    bool Held() const { return m_fd >= 0; }
    const QString& Path() const { return m_path; }

    // $XDG_RUNTIME_DIR/quorvel.lock, or quorvel-<uid>.lock in the temporary folder without one.
    static QString DefaultLockPath();

private:
    QString m_path;
    int m_fd = -1;
};

}  // namespace platform::forms
