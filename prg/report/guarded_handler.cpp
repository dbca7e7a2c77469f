#include "prg/report/guarded_handler.h"

#include "prg/report/report_messages.h"

#include <exception>

namespace quorvel {

bool RunGuarded(platform::forms::MessageBoxes& boxes, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        boxes.MsgBox(report_messages::ErrorText(QString::fromStdString(error.what())),
                     platform::forms::vbOKOnly | platform::forms::vbExclamation, report_messages::kWarningTitle);
    } catch (...) {
        boxes.MsgBox(report_messages::ErrorText(QStringLiteral("不明なエラー")),
                     platform::forms::vbOKOnly | platform::forms::vbExclamation, report_messages::kWarningTitle);
    }
    return false;
}

}  // namespace quorvel
