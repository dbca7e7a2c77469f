#include "tools/section_pictures/gif_export.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace quorvel::section_pictures {

QString writeGif(const QImage& image, const QString& gifPath, const QString& pngPath)
{
    QTemporaryDir work;
    if (!work.isValid())
        return QStringLiteral("no temporary folder: %1").arg(work.errorString());
    const QString png = work.filePath(QStringLiteral("picture.png"));
    if (!image.save(png, "PNG"))
        return QStringLiteral("cannot write %1").arg(png);
    if (!pngPath.isEmpty()) {
        QDir().mkpath(QFileInfo(pngPath).absolutePath());
        QFile::remove(pngPath);
        if (!QFile::copy(png, pngPath))
            return QStringLiteral("cannot write %1").arg(pngPath);
    }

    QDir().mkpath(QFileInfo(gifPath).absolutePath());
    // Written beside the target and renamed into place, so a failed run leaves the old picture whole.
    const QString partial = gifPath + QStringLiteral(".part");
    QProcess convert;
    // The pictures are grey with fewer than 256 shades, so the palette holds them exactly; convert would
    // still dither unless told not to. -strip keeps out anything that changes from run to run.
    convert.start(QStringLiteral("convert"),
                  {png, QStringLiteral("+dither"), QStringLiteral("-strip"), QStringLiteral("GIF:") + partial});
    if (!convert.waitForFinished(60000) || convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0) {
        QFile::remove(partial);
        const QString why = convert.error() == QProcess::FailedToStart
                                ? QStringLiteral("convert (ImageMagick) is not installed")
                                : QString::fromLocal8Bit(convert.readAllStandardError()).trimmed();
        return QStringLiteral("cannot convert %1: %2").arg(gifPath, why);
    }
    QFile::remove(gifPath);
    if (!QFile::rename(partial, gifPath))
        return QStringLiteral("cannot rename %1 to %2").arg(partial, gifPath);
    return {};
}

}  // namespace quorvel::section_pictures
