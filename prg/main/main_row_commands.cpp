// The edit menu's row commands and the row-move spinner: present in the window, built by a later part.
#include "prg/main/main_window.h"

#include "platform/forms/message_boxes_service.h"
#include "prg/main/main_messages.h"

#include <QAction>
#include <QLineEdit>

namespace quorvel {

namespace {

void NotYet(platform::forms::MessageBoxes& boxes, const QAction& item)
{
    boxes.MsgBox(main_messages::NotYetAvailable(item.text()),
                 platform::forms::vbOKOnly | platform::forms::vbInformation);
}

}  // namespace

void MainWindow::menu1行クリア_Click() { NotYet(m_services.Project.Boxes, *menu1行クリア); }
void MainWindow::menu以下クリア_Click() { NotYet(m_services.Project.Boxes, *menu以下クリア); }
void MainWindow::menu全クリア_Click() { NotYet(m_services.Project.Boxes, *menu全クリア); }
void MainWindow::menu10行追加_Click() { NotYet(m_services.Project.Boxes, *menu10行追加); }
void MainWindow::menu20行追加_Click() { NotYet(m_services.Project.Boxes, *menu20行追加); }
void MainWindow::menu削除有効行P5行_Click() { NotYet(m_services.Project.Boxes, *menu削除有効行P5行); }
void MainWindow::menu削除有効行P10行_Click() { NotYet(m_services.Project.Boxes, *menu削除有効行P10行); }

void MainWindow::UpDown1_Change()
{
    Text1->setText(QStringLiteral("0"));
}

}  // namespace quorvel
