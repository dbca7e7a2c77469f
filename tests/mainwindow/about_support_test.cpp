// The about box and the support-page window.
#include "prg/main/support_page_window.h"
#include "prg/main/version_dialog.h"
#include "support/fake_message_boxes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {

using testsupport::FakeMessageBoxes;

// The about box is built against a fake message-box sink and only its fixed texts are read. The
// subtitle is checked by its platform prefix and by being longer than that prefix, so the rights
// line after it may change without breaking the test.
TEST(VersionDialogTest, ShowsTheProgramsVersionTexts)
{
    FakeMessageBoxes boxes;
    quorvel::spVersion about(boxes);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Quorvelのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Quorvel"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("ver. 3.13"));
    EXPECT_EQ(about.lblRevision->text(), QStringLiteral("rev. 080317"));
    EXPECT_TRUE(about.lblsubTitle->text().startsWith(QStringLiteral("For Linux (x86-64)\n\n")));
    EXPECT_GT(about.lblsubTitle->text().size(), QStringLiteral("For Linux (x86-64)\n\n").size())
        << "the maker's rights line follows";
    EXPECT_EQ(about.lblDescription->text(),
              QStringLiteral("この製品は、鉄骨造建築物の柱脚の設計をするための個別計算プログラムです。"));
    EXPECT_FALSE(about.lblDisclaimer->text().isEmpty());
    // A null pixmap means the icon resource did not load into the picture label.
    EXPECT_FALSE(about.picIcon->pixmap().isNull());
    EXPECT_EQ(about.cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(about.cmdSysInfo->text(), QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
}

TEST(VersionDialogTest, SystemInformationIsReportedUnavailableAndOkCloses)
{
    FakeMessageBoxes boxes;
    quorvel::spVersion about(boxes);
    // The dialog is shown first so that the later visibility checks mean something; a dialog never
    // shown would already be hidden.
    about.show();
    // The fake answers each box from its queue, so the one OK must be planned before the click
    // that raises the box.
    boxes.Plan(platform::forms::vbOK);
    about.cmdSysInfo->click();
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
    EXPECT_EQ(boxes.Shown[0].Buttons, platform::forms::vbOKOnly);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("Quorvel"));
    // Dismissing the information box leaves the about box open; only OK closes it.
    EXPECT_TRUE(about.isVisible());

    about.cmdOK->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(SupportPageWindowTest, ActivationOpensTheSupportPageInTheBrowserAndSaysWhetherItWent)
{
    // The same checks run with a launcher that succeeds and one that fails, and SCOPED_TRACE tags
    // each failure with the case.
    for (const bool browserStarts : {true, false}) {
        SCOPED_TRACE(browserStarts ? "browser starts" : "no browser");
        QList<QUrl> opened;
        // The window gets the browser launcher as a callable; this one records every URL it is
        // asked for and reports browserStarts as the launch result.
        quorvel::formWebBrows window([&](const QUrl& url) {
            opened.append(url);
            return browserStarts;
        });
        EXPECT_TRUE(opened.isEmpty()) << "nothing opens before the window is shown";
        // Calling Form_Activate directly stands in for the window being activated, which is what
        // opens the page the first time.
        window.Form_Activate();

        const QString address = QStringLiteral("https://www.vemlo.example/support/");
        EXPECT_EQ(window.windowTitle(), address);
        EXPECT_EQ(opened, QList<QUrl>({QUrl(address)}));
        EXPECT_TRUE(window.lblAddress->text().contains(address));
        EXPECT_EQ(window.lblState->text(), browserStarts
                                               ? QStringLiteral("サポートページをブラウザで開きました。")
                                               : QStringLiteral("ブラウザを起動できませんでした。\n"
                                                                "上のアドレスをお使いのブラウザで開いてください。"));
        // The open button launches again whatever the first attempt returned, so a second URL is
        // recorded.
        window.cmdOpen->click();
        EXPECT_EQ(opened.size(), 2) << "the page can be opened again";
    }
}

}  // namespace
