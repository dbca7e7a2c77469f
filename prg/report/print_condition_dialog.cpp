#include "prg/report/print_condition_dialog.h"

#include "platform/forms/message_boxes_service.h"
#include "platform/text/val.h"
#include "prg/report/report_messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvel {

Form印刷条件指定::Form印刷条件指定(ProgramState& state, ReportOptions& options, platform::forms::MessageBoxes& boxes,
                                   QWidget* parent)
    : QDialog(parent), state_(state), options_(options), boxes_(boxes)
{
    setObjectName(QStringLiteral("Form印刷条件指定"));
    setWindowTitle(QStringLiteral("印刷条件指定"));
    setModal(true);

    Frame1 = new QGroupBox(QStringLiteral("表紙"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Opt表紙[0] = new QRadioButton(QStringLiteral("表紙をつけない"), Frame1);
    Opt表紙[1] = new QRadioButton(QStringLiteral("表紙をつける"), Frame1);
    Frame2 = new QGroupBox(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Opt表紙ページ番号[0] = new QRadioButton(QStringLiteral("表紙にページ番号を付けない"), Frame2);
    Opt表紙ページ番号[1] = new QRadioButton(QStringLiteral("表紙にページ番号を付ける"), Frame2);
    // Each pair is a choice of its own. Left to the toolkit, the exclusivity would span all four buttons (the
    // page-number pair sits inside the cover frame), and a click on the chosen cover would clear it.
    for (const auto& pair : {Opt表紙, Opt表紙ページ番号}) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair[0]);
        group->addButton(pair[1]);
    }
    for (int i = 0; i < 2; ++i) {
        Opt表紙[i]->setObjectName(QStringLiteral("Opt表紙_%1").arg(i));
        Opt表紙ページ番号[i]->setObjectName(QStringLiteral("Opt表紙ページ番号_%1").arg(i));
        connect(Opt表紙[i], &QRadioButton::clicked, this, [this, i] { Opt表紙_Click(i); });
        connect(Opt表紙ページ番号[i], &QRadioButton::clicked, this, [this, i] { Opt表紙ページ番号_Click(i); });
    }
    Label1 = new QLabel(QStringLiteral("開始ページ番号"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text開始ページ = new QLineEdit(this);
    Text開始ページ->setObjectName(QStringLiteral("Text開始ページ"));
    Check1 = new QCheckBox(QStringLiteral("崩壊メカニズム時の安全性の検討結果を出力する"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Cmd印刷 = new QPushButton(QStringLiteral("印刷"), this);
    Cmd印刷->setObjectName(QStringLiteral("Cmd印刷"));
    cmd中止 = new QPushButton(QStringLiteral("中止"), this);
    cmd中止->setObjectName(QStringLiteral("cmd中止"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Cmd印刷, &QPushButton::clicked, this, [this] { Cmd印刷_Click(); });
    connect(cmd中止, &QPushButton::clicked, this, [this] { cmd中止_Click(); });

    auto* numberBox = new QVBoxLayout(Frame2);
    numberBox->addWidget(Opt表紙ページ番号[0]);
    numberBox->addWidget(Opt表紙ページ番号[1]);
    auto* coverBox = new QVBoxLayout(Frame1);
    coverBox->addWidget(Opt表紙[0]);
    coverBox->addWidget(Opt表紙[1]);
    coverBox->addWidget(Frame2);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(Label1);
    startRow->addWidget(Text開始ページ);
    startRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cmd印刷);
    buttons->addWidget(cmd中止);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Frame1);
    all->addLayout(startRow);
    all->addWidget(Check1);
    all->addLayout(buttons);
    // Outside the layout and the visible area: it only takes the focus.
    Text1->setGeometry(0, 10000, 10, 10);
    Cmd印刷->setAutoDefault(false);
    cmd中止->setAutoDefault(false);
}

void Form印刷条件指定::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void Form印刷条件指定::Form_Activate()
{
    options_.PrintCover = 1;
    options_.CoverPageNumbered = 0;
    options_.FirstPageNo = 1;
    state_.CollapseOutput = 1;
    Text開始ページ->setText(QStringLiteral("1"));
    Check1->setChecked(state_.CollapseOutput == 1);
    Opt表紙[1]->setChecked(true);
    Opt表紙_Click(1);
    Opt表紙ページ番号[0]->setChecked(true);
    Opt表紙ページ番号_Click(0);
    Text1->setFocus();
}

void Form印刷条件指定::Opt表紙_Click(int index)
{
    const bool cover = Opt表紙[1]->isChecked();
    Frame2->setEnabled(cover);
    Opt表紙ページ番号[0]->setEnabled(cover);
    Opt表紙ページ番号[1]->setEnabled(cover);
    options_.PrintCover = static_cast<std::int16_t>(index);
    Text1->setFocus();
}

void Form印刷条件指定::Opt表紙ページ番号_Click(int index)
{
    options_.CoverPageNumbered = static_cast<std::int16_t>(index);
    Text1->setFocus();
}

void Form印刷条件指定::Check1_Click() { Text1->setFocus(); }

void Form印刷条件指定::Cmd印刷_Click()
{
    // A number that does not fit a page number is refused before anything is taken from the dialog.
    const auto value = platform::text::ValChecked(Text開始ページ->text());
    const auto firstPage = value ? platform::text::CInt(*value) : std::nullopt;
    if (!firstPage) {
        boxes_.MsgBox(report_messages::kBadFirstPageNo, platform::forms::vbOKOnly | platform::forms::vbExclamation,
                      report_messages::kWarningTitle);
        Text開始ページ->setFocus();
        return;
    }
    if (Opt表紙[1]->isChecked()) {
        options_.PrintCover = 1;
        options_.CoverPageNumbered = Opt表紙ページ番号[1]->isChecked() ? 1 : 0;
    } else {
        options_.PrintCover = 0;
        options_.CoverPageNumbered = 0;
    }
    options_.FirstPageNo = *firstPage;
    state_.CollapseOutput = Check1->isChecked() ? 1 : 0;
    options_.PrintConfirmed = 1;
    done(QDialog::Accepted);
}

void Form印刷条件指定::cmd中止_Click()
{
    options_.PrintConfirmed = 0;
    done(QDialog::Rejected);
}

void Form印刷条件指定::reject() { cmd中止_Click(); }

}  // namespace quorvel
