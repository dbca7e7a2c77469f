#include "prg/main/stand_in_windows.h"

#include "platform/forms/message_boxes_service.h"
#include "prg/main/main_messages.h"
#include "prg/state/program_state.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

namespace forms = platform::forms;

void Notice(forms::MessageBoxes& boxes, const QString& what)
{
    boxes.MsgBox(main_messages::NotYetAvailable(what), forms::vbOKOnly | forms::vbInformation);
}

}  // namespace

void StandInWindows::ShowReport(QWidget* owner, ProgramState& state)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("Form表示"));
    dialog.setWindowTitle(state.OutputKind == 1 ? QStringLiteral("柱脚の回転剛性（簡易出力）")
                                                : QStringLiteral("計算結果出力"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(main_messages::NotYetAvailable(QStringLiteral("計算結果の表示"))));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

void StandInWindows::ShowShearCheckOptions(QWidget* owner, ProgramState& state)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("formせん断検討"));
    dialog.setWindowTitle(QStringLiteral("せん断力の検討"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("計算を実行します。")));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("実行"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    state.ShearOutputConfirmed = dialog.exec() == QDialog::Accepted ? -1 : 0;
}

void StandInWindows::ShowProjectHeader(QWidget*, ProgramState&)
{
    Notice(m_boxes, QStringLiteral("工事名入力"));
}

void StandInWindows::ShowVersion(QWidget*, ProgramState&)
{
    Notice(m_boxes, QStringLiteral("バージョン情報"));
}

void StandInWindows::ShowSupportPage(QWidget*, ProgramState&)
{
    Notice(m_boxes, QStringLiteral("サポートページ"));
}

}  // namespace quorvel
