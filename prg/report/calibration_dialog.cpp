#include "prg/report/calibration_dialog.h"

#include "platform/forms/message_boxes_service.h"
#include "platform/text/format.h"
#include "platform/text/number_text.h"
#include "platform/text/val.h"
#include "prg/report/report_messages.h"
#include "prg/startup/calibration_file.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace quorvel {

namespace {

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

spMDI実寸アジャスト::spMDI実寸アジャスト(ProgramState& state, platform::files::FileOps& files,
                                         platform::forms::MessageBoxes& boxes, std::function<void(float)> zoomPage,
                                         QWidget* parent)
    : QDialog(parent), state_(state), files_(files), boxes_(boxes), zoomPage_(std::move(zoomPage)),
      openingFactor_(state.ScreenScale)
{
    setObjectName(QStringLiteral("spMDI実寸アジャスト"));
    setWindowTitle(QStringLiteral("実サイズ調整"));
    Label1 = new QLabel(QStringLiteral("ここでは、画面に見えているA4用紙のサイズが、実際のA4用紙のサイズにに近くなるよ"
                                       "うに調整することができます。"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2 = new QLabel(QStringLiteral("調整値の範囲は、0.75 ～ 1.3 の範囲です。"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Cmd_P1 = Button(this, QStringLiteral("Cmd_P1"), QStringLiteral("+0.1"));
    Cmd_P01 = Button(this, QStringLiteral("Cmd_P01"), QStringLiteral("+0.01"));
    Cmd_P001 = Button(this, QStringLiteral("Cmd_P001"), QStringLiteral("+0.001"));
    Cmd_M1 = Button(this, QStringLiteral("Cmd_M1"), QStringLiteral("-0.1"));
    Cmd_M01 = Button(this, QStringLiteral("Cmd_M01"), QStringLiteral("-0.01"));
    Cmd_M001 = Button(this, QStringLiteral("Cmd_M001"), QStringLiteral("-0.001"));
    Cmd_SetStartVal = Button(this, QStringLiteral("Cmd_SetStartVal"), QStringLiteral("初期値に戻す"));
    Cmd閉じる = Button(this, QStringLiteral("Cmd閉じる"), QStringLiteral("閉じる"));

    connect(Cmd_P1, &QPushButton::clicked, this, [this] { Raise(0.1); });
    connect(Cmd_P01, &QPushButton::clicked, this, [this] { Raise(0.01); });
    connect(Cmd_P001, &QPushButton::clicked, this, [this] { Raise(0.001); });
    connect(Cmd_M1, &QPushButton::clicked, this, [this] { Lower(0.1); });
    connect(Cmd_M01, &QPushButton::clicked, this, [this] { Lower(0.01); });
    connect(Cmd_M001, &QPushButton::clicked, this, [this] { Lower(0.001); });
    connect(Cmd_SetStartVal, &QPushButton::clicked, this, [this] { Cmd_SetStartVal_Click(); });
    connect(Cmd閉じる, &QPushButton::clicked, this, [this] { Cmd閉じる_Click(); });

    auto* steps = new QGridLayout;
    steps->addWidget(Cmd_M1, 0, 0);
    steps->addWidget(Cmd_M01, 0, 1);
    steps->addWidget(Cmd_M001, 0, 2);
    steps->addWidget(Text1, 0, 3);
    steps->addWidget(Cmd_P001, 0, 4);
    steps->addWidget(Cmd_P01, 0, 5);
    steps->addWidget(Cmd_P1, 0, 6);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(Label2);
    all->addLayout(steps);
    all->addWidget(Cmd_SetStartVal);
    all->addWidget(Cmd閉じる);

    // Form_Load.
    Text1->setText(platform::text::CStr(openingFactor_));
    Cmd_SetStartVal->setText(QStringLiteral("初期値に戻す (初期値=") +
                             platform::text::Format(openingFactor_, QStringLiteral("0.###")) + QStringLiteral(")"));
}

void spMDI実寸アジャスト::Raise(double step)
{
    const double value = platform::text::Val(Text1->text());
    if (static_cast<float>(value + step) > kHighest)
        return;
    Text1->setText(platform::text::CStr(value + step));
    ApplyCalibration();
}

void spMDI実寸アジャスト::Lower(double step)
{
    const auto lowered = static_cast<float>(platform::text::Val(Text1->text()) - step);
    if (lowered < kLowest)
        return;
    Text1->setText(platform::text::CStr(lowered));
    ApplyCalibration();
}

void spMDI実寸アジャスト::Cmd_SetStartVal_Click()
{
    Text1->setText(platform::text::CStr(openingFactor_));
    ApplyCalibration();
}

void spMDI実寸アジャスト::ApplyCalibration()
{
    const double twipsPerMm = state_.Page.TwipsPerMm * platform::text::Val(Text1->text());
    state_.Page.PageWidthTwips = static_cast<float>(state_.Page.PageWidthMm * twipsPerMm);
    state_.Page.PageHeightTwips = static_cast<float>(state_.Page.PageHeightMm * twipsPerMm);
    if (zoomPage_)
        zoomPage_(100.0f);
}

void spMDI実寸アジャスト::Cmd閉じる_Click()
{
    // A typed factor is taken as it stands (2 is kept), but one that would give a page of no size is refused.
    const auto value = platform::text::ValChecked(Text1->text());
    const auto factor = value ? static_cast<float>(*value) : 0.0f;
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        boxes_.MsgBox(report_messages::kBadCalibration, platform::forms::vbOKOnly | platform::forms::vbExclamation,
                      report_messages::kWarningTitle);
        Text1->setFocus();
        return;
    }
    state_.ScreenScale = factor;
    state_.Page.ScreenTwipsPerMm = state_.Page.TwipsPerMm * state_.ScreenScale;
    if (!WriteCalibration(state_, files_))
        boxes_.MsgBox(report_messages::NotWritten(QStringLiteral("cntr.dat")),
                      platform::forms::vbOKOnly | platform::forms::vbExclamation, report_messages::kWarningTitle);
    accept();
}

}  // namespace quorvel
