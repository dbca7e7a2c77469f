#include "prg/report/shear_check_dialog.h"

#include "platform/forms/message_boxes_service.h"
#include "prg/report/report_messages.h"
#include "prg/report/report_settings_files.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

formせん断検討::formせん断検討(ProgramState& state, platform::files::FileOps& files,
                               platform::forms::MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), state_(state), files_(files), boxes_(boxes)
{
    setObjectName(QStringLiteral("formせん断検討"));
    setWindowTitle(QStringLiteral("せん断力の検討の出力について"));
    setModal(true);
    Label1 = new QLabel(
        QStringLiteral("露出柱脚におけるせん断力の検討の結果の出力について、以下の条件で指定してください。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    chk画面 = new QCheckBox(QStringLiteral("画面に表示する"), this);
    chk画面->setObjectName(QStringLiteral("chk画面"));
    chk印刷 = new QCheckBox(QStringLiteral("印刷する"), this);
    chk印刷->setObjectName(QStringLiteral("chk印刷"));
    cmd実行 = new QPushButton(QStringLiteral("実行"), this);
    cmd実行->setObjectName(QStringLiteral("cmd実行"));
    cmd中止 = new QPushButton(QStringLiteral("中止"), this);
    cmd中止->setObjectName(QStringLiteral("cmd中止"));
    connect(cmd実行, &QPushButton::clicked, this, [this] { cmd実行_Click(); });
    connect(cmd中止, &QPushButton::clicked, this, [this] { cmd中止_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmd実行);
    buttons->addWidget(cmd中止);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(chk画面);
    all->addWidget(chk印刷);
    all->addLayout(buttons);

    // Form_Load.
    fileName_ = ShearOptionsPath(state_.AppPath);
    const auto read = ReadShearOptions(files_, fileName_);
    const ShearOptions options = read.value_or(ShearOptions{});
    if (!read)
        WriteShearOptions(files_, fileName_, options);  // written again when the dialog is confirmed
    chk画面->setChecked(options.OnScreen == 1);
    chk印刷->setChecked(options.OnPrint == 1);
}

void formせん断検討::cmd実行_Click()
{
    const ShearOptions options{static_cast<std::int16_t>(chk画面->isChecked() ? 1 : 0),
                               static_cast<std::int16_t>(chk印刷->isChecked() ? 1 : 0)};
    // The report window reads its options from the file: without it they would not take effect.
    if (!WriteShearOptions(files_, fileName_, options)) {
        boxes_.MsgBox(report_messages::NotWritten(fileName_),
                      platform::forms::vbOKOnly | platform::forms::vbExclamation, report_messages::kWarningTitle);
        return;
    }
    state_.ShearOutputConfirmed = -1;
    done(QDialog::Accepted);
}

void formせん断検討::cmd中止_Click()
{
    state_.ShearOutputConfirmed = 0;
    done(QDialog::Rejected);
}

void formせん断検討::reject() { cmd中止_Click(); }

}  // namespace quorvel
