#include "prg/report/collapse_output_dialog.h"

#include "platform/dao/database.h"
#include "platform/files/paths.h"
#include "prg/report/guarded_handler.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvel {

form崩壊メカ時出力指定::form崩壊メカ時出力指定(ProgramState& state, platform::forms::MessageBoxes& boxes,
                                               QWidget* parent)
    : QDialog(parent), state_(state), boxes_(boxes)
{
    setObjectName(QStringLiteral("form崩壊メカ時出力指定"));
    setWindowTitle(QStringLiteral("崩壊メカニズム時の出力について"));
    Label1 = new QLabel(QStringLiteral("崩壊メカニズム時の計算をし、出力するかどうかを指定してください。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Opt出力する = new QRadioButton(QStringLiteral("出力する"), Frame1);
    Opt出力する->setObjectName(QStringLiteral("Opt出力する"));
    Opt出力しない = new QRadioButton(QStringLiteral("出力しない"), Frame1);
    Opt出力しない->setObjectName(QStringLiteral("Opt出力しない"));
    cmd実行 = new QPushButton(QStringLiteral("実行"), this);
    cmd実行->setObjectName(QStringLiteral("cmd実行"));
    Cmdキャンセル = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Cmdキャンセル->setObjectName(QStringLiteral("Cmdキャンセル"));
    // toggled, not clicked: selecting an option in code counts as a click, as on the old platform.
    connect(Opt出力する, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Opt出力する_Click();
    });
    connect(Opt出力しない, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Opt出力しない_Click();
    });
    connect(cmd実行, &QPushButton::clicked, this, [this] { cmd実行_Click(); });
    connect(Cmdキャンセル, &QPushButton::clicked, this, [this] { Cmdキャンセル_Click(); });

    auto* options = new QHBoxLayout(Frame1);
    options->addWidget(Opt出力する);
    options->addWidget(Opt出力しない);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmd実行);
    buttons->addWidget(Cmdキャンセル);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(Frame1);
    all->addLayout(buttons);

    // Form_Load: the options show the project's setting without changing it.
    loading_ = -1;
    (state_.CollapseOutput == 1 ? Opt出力する : Opt出力しない)->setChecked(true);
    loading_ = 0;
}

void form崩壊メカ時出力指定::Opt出力する_Click()
{
    if (loading_ == 0)
        state_.CollapseOutput = 1;
}

void form崩壊メカ時出力指定::Opt出力しない_Click()
{
    if (loading_ == 0)
        state_.CollapseOutput = 0;
}

void form崩壊メカ時出力指定::cmd実行_Click()
{
    if (RunGuarded(boxes_, [this] { StoreCollapseOutput(); }))
        accept();
}

void form崩壊メカ時出力指定::StoreCollapseOutput()
{
    const QString path =
        platform::files::InProgramFolder(state_.AppPath, platform::files::kWorkFolder + state_.DataFileName);
    platform::dao::Database db = platform::dao::Database::Open(path);
    platform::dao::Recordset header = db.OpenRecordset(QStringLiteral("基本データ"));
    header.MoveLast();
    header.MoveFirst();
    const int stored = header.Value(QStringLiteral("崩壊時印刷")).toInt();
    if (stored != state_.CollapseOutput) {
        header.Edit();
        header.SetValue(QStringLiteral("崩壊時印刷"), state_.CollapseOutput);
        header.Update();
        state_.DataChanged = -1;
    }
    header.Close();
    db.Close();
}

void form崩壊メカ時出力指定::Cmdキャンセル_Click() { reject(); }

}  // namespace quorvel
