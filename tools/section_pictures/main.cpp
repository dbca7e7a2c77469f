// Draws the eleven column-base section pictures and the chooser's icons and writes them as GIF files:
//   section_pictures <image folder> [--png <folder>]
// The image folder is the installation's install/Quorvel/img; --png also keeps PNG copies for viewing.
#include "tools/section_pictures/column_base_patterns.h"
#include "tools/section_pictures/gif_export.h"
#include "tools/section_pictures/pattern_icon.h"
#include "tools/section_pictures/plan_view.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace quorvel::section_pictures;

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    QString pngFolder;
    if (const qsizetype i = args.indexOf(QStringLiteral("--png")); i >= 0 && i + 1 < args.size()) {
        pngFolder = args[i + 1];
        args.remove(i, 2);
    }
    if (args.size() != 1) {
        err << "usage: section_pictures <image folder> [--png <folder>]\n";
        return 2;
    }
    const QDir imageFolder(args[0]);

    int failures = 0;
    auto write = [&](const QImage& image, const QString& name) {
        const QString png = pngFolder.isEmpty()
                                ? QString()
                                : QDir(pngFolder).filePath(QString(name).replace(QStringLiteral(".gif"), ".png"));
        const QString error = writeGif(image, imageFolder.filePath(name), png);
        if (!error.isEmpty()) {
            err << error << '\n';
            ++failures;
        }
    };
    for (const ColumnBasePattern& pattern : columnBasePatterns()) {
        write(renderPlanView(pattern), pattern.pictureFile);
        write(renderPatternIcon(pattern), iconFileName(pattern));
    }
    return failures == 0 ? 0 : 1;
}
