// File operations for tests that fail on request: each named operation on a path containing the given
// text fails (returns false / nothing) without touching the disk; everything else goes to the disk. A file
// written in pieces can meet a disk that fills up part-way.
#pragma once

#include "platform/files/file_ops.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace testsupport {

// A file written in pieces onto a disk with room for only so many bytes: the write that passes it takes what
// fits and the next fails as a full disk does.
class FillingFile : public platform::files::ReplacingFile {
public:
    FillingFile(const QString& target, qint64 room) : ReplacingFile(target), m_room(room) {}

protected:
    qint64 WriteToFile(int fd, const char* data, qint64 size) override
    {
        if (m_room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 written = ReplacingFile::WriteToFile(fd, data, std::min(size, m_room));
        if (written > 0)
            m_room -= written;
        return written;
    }

private:
    qint64 m_room;
};

class FailingFileOps : public platform::files::DiskFileOps {
public:
    enum class Op { Read, Write, Copy, Rename, Remove, MakeFolder };

    // Makes the operation fail on every path (the source for Copy and Rename, or their target) that
    // contains pathPart.
    FailingFileOps& FailOn(Op op, const QString& pathPart)
    {
        m_failures.append({op, pathPart});
        return *this;
    }

    std::optional<QByteArray> ReadAll(const QString& path) const override
    {
        return fails(Op::Read, path) ? std::nullopt : DiskFileOps::ReadAll(path);
    }
    bool WriteAtomic(const QString& path, const QByteArray& bytes) override
    {
        return !fails(Op::Write, path) && DiskFileOps::WriteAtomic(path, bytes);
    }
    bool Copy(const QString& from, const QString& to) override
    {
        return !fails(Op::Copy, from, to) && DiskFileOps::Copy(from, to);
    }
    bool Rename(const QString& from, const QString& to) override
    {
        return !fails(Op::Rename, from, to) && DiskFileOps::Rename(from, to);
    }
    bool Remove(const QString& path) override { return !fails(Op::Remove, path) && DiskFileOps::Remove(path); }
    bool MakeFolder(const QString& path) override
    {
        return !fails(Op::MakeFolder, path) && DiskFileOps::MakeFolder(path);
    }

    // Files written in pieces whose path contains pathPart find the disk full once they hold this many bytes.
    FailingFileOps& FillDiskAfter(const QString& pathPart, qint64 bytes)
    {
        m_fills.append({pathPart, bytes});
        return *this;
    }
    std::unique_ptr<platform::files::ReplacingFile> BeginReplace(const QString& path) override
    {
        for (const auto& [part, bytes] : m_fills)
            if (path.contains(part))
                return std::make_unique<FillingFile>(path, bytes);
        return DiskFileOps::BeginReplace(path);
    }

    // How many operations were refused.
    mutable int Refused = 0;

private:
    bool fails(Op op, const QString& path, const QString& other = {}) const
    {
        for (const auto& [failingOp, part] : m_failures) {
            if (failingOp == op && (path.contains(part) || (!other.isEmpty() && other.contains(part)))) {
                ++Refused;
                return true;
            }
        }
        return false;
    }

    QList<QPair<Op, QString>> m_failures;
    QList<QPair<QString, qint64>> m_fills;
};

}  // namespace testsupport
