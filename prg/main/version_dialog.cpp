#include "prg/main/version_dialog.h"

#include "platform/forms/message_boxes_service.h"
#include "prg/main/main_messages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

namespace msg = main_messages;

const QString kRightsLine = msg::kMakerNotice + QStringLiteral(". All rights reserved.");
const QString kLegalNotice = QStringLiteral(
    "この製品は著作権法により保護されています。この製品の全部または一部を無断で複製・配布することは禁じられています。\n"
    "計算結果は設計者の責任において確認し、ご使用ください。");

// The program's icon: a column base seen from above (base plate, H-section column, four anchor bolts).
QPixmap ProgramIcon()
{
    QPixmap icon(64, 64);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(6, 6, 52, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 120));
    p.drawRect(QRectF(18, 18, 28, 5));  // flanges and web
    p.drawRect(QRectF(18, 41, 28, 5));
    p.drawRect(QRectF(29.5, 23, 5, 18));
    p.setBrush(QColor(160, 30, 30));
    for (const QPointF centre : {QPointF(13, 13), QPointF(51, 13), QPointF(13, 51), QPointF(51, 51)})
        p.drawEllipse(centre, 3.5, 3.5);
    return icon;
}

QLabel* NewLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

VersionDialog::VersionDialog(platform::forms::MessageBoxes& boxes, QWidget* parent) : QDialog(parent), m_boxes(boxes)
{
    setObjectName(QStringLiteral("spVersion"));
    BuildControls();
    Form_Load();
}

void VersionDialog::BuildControls()
{
    picIcon = NewLabel(this, QStringLiteral("picIcon"));
    picIcon->setPixmap(ProgramIcon());
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblTitle = NewLabel(this, QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = NewLabel(this, QStringLiteral("lblVersion"));
    lblRevision = NewLabel(this, QStringLiteral("lblRevision"));
    lblsubTitle = NewLabel(this, QStringLiteral("lblsubTitle"));
    lblDescription = NewLabel(this, QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDisclaimer = NewLabel(this, QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);
    QObject::connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    QObject::connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    auto* versionLine = new QHBoxLayout;
    versionLine->addWidget(lblVersion);
    versionLine->addSpacing(16);
    versionLine->addWidget(lblRevision);
    versionLine->addStretch(1);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(lblTitle);
    texts->addLayout(versionLine);
    texts->addSpacing(6);
    texts->addWidget(lblsubTitle);
    texts->addSpacing(6);
    texts->addWidget(lblDescription);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(16);
    bottom->addWidget(lblDisclaimer, 1, Qt::AlignTop);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addLayout(bottom);
    setFixedWidth(560);
}

void VersionDialog::Form_Load()
{
    setWindowTitle(msg::kProgramTitle + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    lblTitle->setText(msg::kProgramTitle);
    lblVersion->setText(QStringLiteral("ver. ") + msg::kVersionNumber);
    lblRevision->setText(msg::kRevision);
    lblsubTitle->setText(QStringLiteral("For Linux (x86-64)") + QStringLiteral("\n\n") + kRightsLine);
    lblDescription->setText(QStringLiteral("この製品は、鉄骨造建築物の柱脚の設計をするための個別計算プログラムです。"));
    lblDisclaimer->setText(kLegalNotice);
}

void VersionDialog::cmdOK_Click() { accept(); }

void VersionDialog::cmdSysInfo_Click() { StartSysInfo(); }

void VersionDialog::StartSysInfo()
{
    m_boxes.MsgBox(QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"), platform::forms::vbOKOnly);
}

}  // namespace quorvel
