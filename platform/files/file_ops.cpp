#include "platform/files/file_ops.h"

#include "platform/files/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::files {

namespace {

bool isRegularFile(const QString& resolved)
{
    if (FileNameOf(resolved).isEmpty())
        return false;
    const QFileInfo info(resolved);
    return info.isFile();
}

}  // namespace

bool DiskFileOps::FileExists(const QString& path) const
{
    // The name is checked before resolving: "…/dat/" must not become the folder "…/dat".
    if (FileNameOf(path).isEmpty())
        return false;
    return isRegularFile(ResolveNoCase(path));
}

bool DiskFileOps::FolderExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(ResolveNoCase(path)).isDir();
}

bool DiskFileOps::EntryExists(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(ResolveNoCase(path));
    return info.exists() || info.isSymLink();
}

std::optional<QByteArray> DiskFileOps::ReadAll(const QString& path) const
{
    if (!FileExists(path))
        return std::nullopt;
    QFile file(ResolveNoCase(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool DiskFileOps::WriteAtomic(const QString& path, const QByteArray& bytes)
{
    if (FileNameOf(path).isEmpty())
        return false;
    const QString target = ResolveNoCase(path);
    if (QFileInfo(target).isDir())
        return false;
    ReplacingFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.Commit();
}

std::unique_ptr<ReplacingFile> DiskFileOps::BeginReplace(const QString& path)
{
    return std::make_unique<ReplacingFile>(ResolveNoCase(path));
}

bool DiskFileOps::Copy(const QString& from, const QString& to)
{
    if (!FileExists(from) || FileNameOf(to).isEmpty())
        return false;
    const QString source = ResolveNoCase(from);
    const QString target = ResolveNoCase(to);
    if (source == target || QFileInfo(target).isDir())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    ReplacingFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Streamed in blocks: project files may be larger than is worth holding in memory. A file not
    // committed is discarded, the target left as it was.
    QByteArray block;
    while (!(block = in.read(1 << 16)).isEmpty())
        if (out.write(block) != block.size())
            return false;
    return in.error() == QFileDevice::NoError && out.Commit();
}

bool DiskFileOps::Rename(const QString& from, const QString& to)
{
    if (!FileExists(from) || FileNameOf(to).isEmpty())
        return false;
    const QString source = ResolveNoCase(from);
    const QString target = ResolveNoCase(to);
    const bool caseOnly = source.compare(target, Qt::CaseInsensitive) == 0;
    if (!caseOnly && EntryExists(target))
        return false;
    const QString finalTarget = caseOnly ? QDir(QFileInfo(target).path()).filePath(FileNameOf(to)) : target;
    return QFile::rename(source, finalTarget);
}

bool DiskFileOps::Remove(const QString& path)
{
    if (!FileExists(path))
        return false;
    return QFile::remove(ResolveNoCase(path));
}

bool DiskFileOps::MakeFolder(const QString& path)
{
    if (path.isEmpty() || EntryExists(path))
        return false;
    return QDir().mkdir(ResolveNoCase(path));
}

QStringList DiskFileOps::List(const QString& folder, const QString& wildcard) const
{
    if (!FolderExists(folder))
        return {};
    QDir dir(ResolveNoCase(folder));
    dir.setNameFilters({wildcard});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name);
    return dir.entryList();
}

}  // namespace platform::files
