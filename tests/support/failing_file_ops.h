// File operations for tests that fail on request: each named operation on a path containing the given
// text fails (returns false / nothing) without touching the disk; everything else goes to the disk.
#pragma once

#include "platform/files/file_ops.h"

#include <QList>
#include <QString>

namespace testsupport {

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
};

}  // namespace testsupport
