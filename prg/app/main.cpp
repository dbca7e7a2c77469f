// Quorvel's entry: the application object, the font names of the report, and start-up with the real
// message boxes, files and single-instance lock. The program ends when start-up returns.
#include "platform/files/file_ops.h"
#include "platform/forms/font_substitutions.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/qt_message_boxes.h"
#include "prg/app/placeholder_main_window.h"
#include "prg/startup/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    platform::forms::InstallFontSubstitutions();

    quorvel::ProgramState state;
    // Boxes belong to whichever window is current, so they stay in front of it.
    platform::forms::QtMessageBoxes boxes([&state] { return qobject_cast<QWidget*>(state.CurrentForm); });
    platform::files::DiskFileOps files;
    platform::forms::InstanceLock lock;
    quorvel::StartupServices services{boxes, files, lock, [](quorvel::ProgramState& s) {
        quorvel::formメイン window(s);
        window.exec();
        s.CurrentForm = nullptr;
    }};
    const auto result = quorvel::Main(state, QCoreApplication::applicationDirPath(), services);
    return result == quorvel::StartResult::Finished ? 0 : 1;
}
