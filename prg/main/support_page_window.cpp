#include "prg/main/support_page_window.h"

#include "prg/main/main_messages.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

namespace msg = main_messages;

const QString kOpened = QStringLiteral("サポートページをブラウザで開きました。");
const QString kNotOpened =
    QStringLiteral("ブラウザを起動できませんでした。\n上のアドレスをお使いのブラウザで開いてください。");

}  // namespace

SupportPageWindow::SupportPageWindow(UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), m_openUrl(openUrl ? std::move(openUrl)
                                         : UrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
{
    setObjectName(QStringLiteral("formWebBrows"));

    auto* heading = new QLabel(QStringLiteral("Vemlo サポートページ"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    lblAddress = new QLabel(this);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    lblAddress->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(msg::kSupportPage.toHtmlEscaped()));
    lblAddress->setTextFormat(Qt::RichText);
    lblAddress->setTextInteractionFlags(Qt::TextBrowserInteraction);
    lblAddress->setOpenExternalLinks(false);
    QObject::connect(lblAddress, &QLabel::linkActivated, this, [this](const QString&) { OpenPage(); });
    lblState = new QLabel(this);
    lblState->setObjectName(QStringLiteral("lblState"));

    cmdOpen = new QPushButton(QStringLiteral("ブラウザで開く(&O)"), this);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    QObject::connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    QObject::connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(lblAddress);
    layout->addWidget(lblState);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

void SupportPageWindow::ShowModal()
{
    Form_Activate();
    exec();
}

void SupportPageWindow::Form_Activate()
{
    setWindowTitle(msg::kSupportPage);
    OpenPage();
}

void SupportPageWindow::cmdOpen_Click() { OpenPage(); }

void SupportPageWindow::OpenPage() { lblState->setText(m_openUrl(QUrl(msg::kSupportPage)) ? kOpened : kNotOpened); }

}  // namespace quorvel
