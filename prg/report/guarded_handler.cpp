#include "prg/report/guarded_handler.h"

#include "platform/surface/report_surface.h"
#include "prg/report/report_messages.h"

#include <exception>
#include <new>

namespace quorvel {

bool RunGuarded(platform::forms::MessageBoxes& boxes, const std::function<void()>& work)
{
    QString detail;
    try {
        work();
        return true;
    } catch (const platform::surface::SurfaceError& error) {
        detail = report_messages::NumberedError(error.Description, error.Number);
    } catch (const std::bad_alloc&) {
        detail = report_messages::kOutOfMemory;  // the library's own text is English
    } catch (const std::exception& error) {
        detail = QString::fromStdString(error.what());
    } catch (...) {
        detail = QStringLiteral("不明なエラー");
    }
    boxes.MsgBox(report_messages::ErrorText(detail), platform::forms::vbOKOnly | platform::forms::vbExclamation,
                 report_messages::kWarningTitle);
    return false;
}

}  // namespace quorvel
