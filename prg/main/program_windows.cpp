#include "prg/main/program_windows.h"

#include "platform/forms/message_boxes_service.h"
#include "prg/main/main_messages.h"
#include "prg/report/report_windows.h"

namespace quorvel {

namespace {

namespace forms = platform::forms;

void Notice(forms::MessageBoxes& boxes, const QString& what)
{
    boxes.MsgBox(main_messages::NotYetAvailable(what), forms::vbOKOnly | forms::vbInformation);
}

}  // namespace

// The report side keeps the program's state from its construction on.
void ProgramWindows::ShowReport(QWidget* owner, ProgramState&)
{
    m_report.ShowReport(owner);
}

void ProgramWindows::ShowShearCheckOptions(QWidget* owner, ProgramState&)
{
    m_report.ShowShearCheckOptions(owner);
}

void ProgramWindows::ShowProjectHeader(QWidget*, ProgramState&)
{
    Notice(m_boxes, QStringLiteral("工事名入力"));
}

void ProgramWindows::ShowVersion(QWidget*, ProgramState&)
{
    Notice(m_boxes, QStringLiteral("バージョン情報"));
}

void ProgramWindows::ShowSupportPage(QWidget*, ProgramState&)
{
    Notice(m_boxes, QStringLiteral("サポートページ"));
}

}  // namespace quorvel
