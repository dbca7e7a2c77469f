#include "platform/files/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform::files {

namespace {

bool entryExists(const QString& path)
{
    QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace

std::optional<QString> FindNoCase(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QString exact = QDir(folder).filePath(name);
    if (entryExists(exact))
        return QDir::cleanPath(exact);
    // Sorted, so that two names differing only in case always give the same answer.
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir::cleanPath(QDir(folder).filePath(entry));
    }
    return std::nullopt;
}

QString ResolveNoCase(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QString absolute =
        QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = QStringLiteral("/");
    qsizetype i = 0;
    for (; i < parts.size(); ++i) {
        const auto found = FindNoCase(resolved, parts[i]);
        if (!found)
            break;
        resolved = *found;
    }
    for (; i < parts.size(); ++i)
        resolved = QDir(resolved).filePath(parts[i]);
    return resolved;
}

QString InProgramFolder(const QString& programFolder, const QString& relative)
{
    if (QDir::isAbsolutePath(relative))
        return ResolveNoCase(relative);
    return ResolveNoCase(QDir(programFolder).filePath(relative));
}

QString FileNameOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

}  // namespace platform::files
