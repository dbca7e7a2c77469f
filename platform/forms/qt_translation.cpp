#include "platform/forms/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::forms {

namespace {

const QString kTranslation = QStringLiteral("qtbase_ja");

}  // namespace

bool InstallJapaneseToolkitTexts(QCoreApplication& app)
{
    // The translator is a child of the application under the file's name: a component loaded into a
    // process that already has it installed finds it there.
    if (app.findChild<QTranslator*>(kTranslation, Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslation);
    if (!translator->load(kTranslation, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace platform::forms
