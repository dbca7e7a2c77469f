#include "platform/forms/file_dialogs_service.h"

#include <QFileInfo>

namespace platform::forms {

ChosenFile ChosenFile::FromPath(const QString& path) { return {path, QFileInfo(path).fileName()}; }

}  // namespace platform::forms
