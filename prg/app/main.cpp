// Quorvel's entry: the allocator's threshold, the application object, the font names of the report, and
// start-up with the real message boxes, files, dialogs and single-instance lock. The program ends when
// start-up returns.
#include "platform/files/file_ops.h"
#include "platform/forms/font_substitutions.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/qt_file_dialogs.h"
#include "platform/forms/qt_message_boxes.h"
#include "platform/forms/qt_printer_dialogs.h"
#include "platform/forms/qt_translation.h"
#include "platform/surface/allocator_threshold.h"
#include "platform/surface/print_system_cups.h"
#include "platform/surface/shared_font_files.h"
#include "prg/main/main_window.h"
#include "prg/main/program_windows.h"
#include "prg/report/report_windows.h"
#include "prg/startup/startup.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    platform::surface::FixAllocatorThreshold();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // The main window hides while the report window is open, and the program ends when start-up returns,
    // not when the last window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::forms::InstallFontSubstitutions();
    // The standard dialogs speak Japanese too; what the toolkit formats through the default locale
    // (sizes, numbers) follows Japanese conventions.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    platform::forms::InstallJapaneseToolkitTexts(app);

    quorvel::ProgramState state;
    // Boxes and dialogs belong to whichever window is current, so they stay in front of it.
    const auto currentWindow = [&state] { return qobject_cast<QWidget*>(state.CurrentForm); };
    platform::forms::QtMessageBoxes boxes(currentWindow);
    platform::forms::QtFileDialogs dialogs(currentWindow);
    platform::files::DiskFileOps files;
    platform::forms::InstanceLock lock;
    platform::forms::QtPrinterDialogs printers(dialogs, currentWindow);
    platform::surface::CupsPrintSystem printSystem;
    platform::surface::SharedFontFiles reportFonts;  // registered once, for every report window
    quorvel::ReportWindowServices reportServices{boxes, printers, files, printSystem};
    reportServices.SharedFonts = &reportFonts;
    quorvel::ReportWindows report(state, reportServices);
    quorvel::ProgramWindows windows(boxes, report);
    quorvel::StartupServices services{boxes, files, lock, [&](quorvel::ProgramState& s) {
                                          quorvel::formメイン window(s, {{boxes, files, dialogs}, windows});
                                          window.ShowModal();
                                      }};
    const auto result = quorvel::Main(state, QCoreApplication::applicationDirPath(), services);
    return result == quorvel::StartResult::Finished ? 0 : 1;
}
