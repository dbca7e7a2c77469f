// Stands in until the maintenance window is built: the window's files replace this file.
#include "Dll_Utility/maintenance_window_entry.h"

namespace dravelin {

void ShowMaintenanceWindow(platform::forms::MessageBoxes& boxes, const QString& programFolder)
{
    Q_UNUSED(programFolder);
    boxes.MsgBox(QStringLiteral("マスターメンテナンス画面はまだありません。"), platform::forms::vbExclamation,
                 QStringLiteral("警告"));
}

}  // namespace dravelin
