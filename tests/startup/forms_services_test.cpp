// The single-instance lock and the Qt message boxes' mapping of VB codes.
#include "platform/forms/font_substitutions.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/qt_message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace platform::forms;

TEST(InstanceLock, OnlyOneHolderAtATimeAndReleasedWhenItEnds)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/quorvel.lock";
    auto first = std::make_unique<InstanceLock>(path);
    ASSERT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->TryAcquire());  // asking again keeps it
    {
        InstanceLock second(path);
        EXPECT_FALSE(second.TryAcquire());
        EXPECT_FALSE(second.Held());
    }
    first.reset();
    InstanceLock third(path);
    EXPECT_TRUE(third.TryAcquire());
}

TEST(InstanceLock, LivesInTheRuntimeFolderOrTheTemporaryFolder)
{
    QTemporaryDir runtime;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_EQ(InstanceLock::DefaultLockPath(), runtime.path() + "/quorvel.lock");
    qputenv("XDG_RUNTIME_DIR", "");
    EXPECT_TRUE(InstanceLock::DefaultLockPath().startsWith(QDir::tempPath() + "/quorvel-"));
    qputenv("XDG_RUNTIME_DIR", saved);
}

// Shows a box and presses the button with the given text as soon as it is up.
int Answer(int buttons, const QString& press, QString* title = nullptr, QStringList* texts = nullptr,
           const QString& givenTitle = {})
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (title)
            *title = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) {
            if (texts)
                texts->append(button->text());
            if (button->text() == press)
                button->click();
        }
    });
    return QtMessageBoxes().MsgBox(QStringLiteral("行1\r\n行2"), buttons, givenTitle);
}

TEST(QtMessageBoxes, ButtonsGiveTheirAnswerCodes)
{
    struct Case {
        int buttons;
        const char* press;
        int answer;
    };
    const Case cases[] = {
        {vbOKOnly | vbExclamation, "OK", vbOK},
        {vbOKCancel | vbInformation, "キャンセル", vbCancel},
        {vbYesNoCancel | vbInformation, "いいえ(&N)", vbNo},
        {vbYesNo | vbQuestion, "はい(&Y)", vbYes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answer(c.buttons, QString::fromUtf8(c.press)), c.answer) << c.press;
}

TEST(QtMessageBoxes, EnterGivesTheAnswerOfTheDefaultButton)
{
    struct Case {
        int buttons;
        int answer;
    };
    const Case cases[] = {
        {vbYesNo | vbExclamation, vbYes},
        {vbYesNo | vbExclamation | vbDefaultButton2, vbNo},
        {vbYesNoCancel | vbQuestion | vbDefaultButton2, vbNo},
        {vbYesNoCancel | vbQuestion | vbDefaultButton3, vbCancel},
        {vbOKCancel | vbDefaultButton2, vbCancel},
        {vbOKOnly | vbDefaultButton2, vbOK},  // no second button: the first
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(QtMessageBoxes().MsgBox(QStringLiteral("a.b.mdb は既に存在します。"), c.buttons), c.answer)
            << c.buttons;
    }
}

TEST(QtMessageBoxes, AnUntitledBoxShowsTheProgramsTitleAndAnEmptyTitleStaysEmpty)
{
    QString title;
    QStringList texts;
    Answer(vbYesNoCancel | vbQuestion, "キャンセル", &title, &texts);
    EXPECT_EQ(title, "Quorvel");
    EXPECT_EQ(texts.size(), 3);

    Answer(vbOKOnly | vbCritical, "OK", &title, nullptr, platform::forms::kEmptyTitle);
    EXPECT_EQ(title, " ");  // a bare blank: an empty title bar would get the application's name
}

TEST(QtMessageBoxes, TextLinesAreTheMessagesLinesAndFitTheBox)
{
    // Long lines of Japanese, which the toolkit would wrap inside words, and a short one.
    const QString text = QStringLiteral(
        "弊社プログラムを実行するのに必要なマスターファイル群が格納されているホルダが見つかりません。\r\n"
        "インストールが正しく行われている可能性があり、プログラムを正常に実行できません。\r\n"
        "実行を中止します。");
    const QStringList lines = QString(text).split(QStringLiteral("\r\n"));
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->wordWrap()) << "only the text's own line breaks";
        EXPECT_EQ(label->text().split(QLatin1Char('\n')), lines);
        const QFontMetrics metrics(label->font());
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
            EXPECT_LE(label->geometry().right(), box->rect().right()) << "the label lies inside the box";
        }
        EXPECT_GE(label->height(), metrics.lineSpacing() * lines.size()) << "every line shows";
        inspected = true;
        box->buttons().front()->click();
    });
    QtMessageBoxes().MsgBox(text, vbOKOnly | vbExclamation, QStringLiteral("警告"));
    EXPECT_TRUE(inspected);
}

TEST(FontSubstitutions, TheReportFontsMapToTheIpaFaces)
{
    InstallFontSubstitutions();
    const char* pairs[][2] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
    };
    for (const auto& [name, face] : pairs) {
        // The face actually chosen for text in that font name, so the fonts must be installed too.
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(name))).family(), QString::fromLatin1(face)) << name;
    }
}

}  // namespace
