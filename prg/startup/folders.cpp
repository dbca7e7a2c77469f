#include "prg/startup/folders.h"

#include <QDir>

namespace quorvel {

namespace {

// Position of the key in the path, letters compared without regard to case; -1 when absent.
qsizetype findKey(const QString& path, const QString& key) { return path.indexOf(key, 0, Qt::CaseInsensitive); }

QString cutBefore(const QString& path, const QString& key, const QString& appended)
{
    const qsizetype at = findKey(path, key);
    return at < 0 ? QString() : path.left(at) + appended;
}

QString cutAfter(const QString& path, const QString& key, const QString& appended = {})
{
    const qsizetype at = findKey(path, key);
    return at < 0 ? QString() : path.left(at + key.size()) + appended;
}

QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QString() : path.left(slash);
}

}  // namespace

QString DatFolderOf(const QString& path) { return cutBefore(path, QStringLiteral("/prg"), QStringLiteral("/dat")); }
QString TmpFolderOf(const QString& path) { return cutBefore(path, QStringLiteral("/prg"), QStringLiteral("/tmp")); }
QString MasterFolderPath(const QString& path)
{
    return cutAfter(path, QStringLiteral("/vemlo"), QStringLiteral("/mas"));
}
QString ProductFolderOf(const QString& path) { return cutAfter(path, QStringLiteral("quorvel")); }
QString MakerFolderOf(const QString& path) { return cutAfter(path, QStringLiteral("vemlo")); }

void RestoreCurrentDir(const QString& path)
{
    if (QDir::currentPath() != path)
        QDir::setCurrent(path);
}

bool HasInstallationShape(const QString& programFolder)
{
    const QString product = parentOf(programFolder);
    const QString maker = parentOf(product);
    if (product.isEmpty() || maker.isEmpty())
        return false;
    // Every cut the program makes must land on these two folders, or data and master files would be
    // looked for (and made) in the wrong place.
    return ProductFolderOf(programFolder) == product &&
           cutBefore(programFolder, QStringLiteral("/prg"), {}) == product && MakerFolderOf(programFolder) == maker &&
           cutAfter(programFolder, QStringLiteral("/vemlo")) == maker;
}

}  // namespace quorvel
