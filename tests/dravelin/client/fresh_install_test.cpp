// A freshly installed tree is all a client needs: the install lays out every folder the component
// uses, the client tool registers the installed library, and a client opens a master table in the
// window, which the test closes as a user would. The test makes no folder of the tree itself.
#include "../process_settings.h"

#include "Dll_Utility/master_file_interface.h"
#include "platform/com/create_object.h"
#include "platform/com/server_registration.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace platform::com;
using dravelintest::CurrentFolder;
using dravelintest::OwnConfigFolder;

namespace {

struct ProcessRun {
    int ExitCode = -1;
    QString Output;
};

ProcessRun Start(const QString& program, const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What the test saw of the window before closing it through its cancel button and the question after it.
struct SeenWindow {
    QString Title;
    QString Count;
    QString Question;
};

}  // namespace

TEST(FreshInstall, TheReadmeClientOpensAMasterTableOnANewlyInstalledTree)
{
    QTemporaryDir root;
    const QString maker = root.path() + QStringLiteral("/Vemlo");
    const ProcessRun install = Start(QStringLiteral("cmake"), {"--install", QV_BINARY_DIR, "--prefix", maker});
    ASSERT_EQ(install.ExitCode, 0) << install.Output.toStdString();
    for (const char* folder : {"Quorvel/prg", "Quorvel/dat", "Quorvel/tmp", "Quorvel/img", "mas/BaseText", "Dravelin"})
        EXPECT_TRUE(QFileInfo(maker + QLatin1Char('/') + QLatin1String(folder)).isDir()) << folder;

    OwnConfigFolder config;
    const QString library = maker + QStringLiteral("/Dravelin/libdravelin.so");
    const QString tool = QStringLiteral(DRAVELIN_CLIENT);
    const QString program = maker + QStringLiteral("/Quorvel/prg");
    const ProcessRun registered = Start(tool, {"register", library});
    ASSERT_EQ(registered.ExitCode, 0) << registered.Output.toStdString();
    EXPECT_EQ(ServerPathOf(Registry(), dravelin::CLSID_dllマスターファイル管理), library);

    // A kind without a table: the tool reports the call's error; nothing is handed over, no window opens.
    const ProcessRun refused = Start(tool, {"open", "12", "--folder", program});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Output.contains(QStringLiteral("error 5: プロシージャの呼び出し、または引数が不正です。")))
        << refused.Output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(maker + QStringLiteral("/Quorvel/dat/trans.txt")));

    CurrentFolder current(program);
    SeenWindow seen;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.Question = box->text();
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::YesRole)
                    button->click();
        } else if (modal && modal->objectName() == QStringLiteral("formマスターメンテナンス") && seen.Title.isEmpty()) {
            seen.Title = modal->windowTitle();
            seen.Count = modal->findChild<QLabel*>(QStringLiteral("DataSuu"))->text();
            // Clicked from the event loop, not from inside this tick: the question's own loop needs the
            // timer, which does not fire again while its tick runs.
            QMetaObject::invokeMethod(modal->findChild<QPushButton*>(QStringLiteral("Cmdキャンセル")), "click",
                                      Qt::QueuedConnection);
        }
    });
    // Should the window never close, hiding it still ends the call.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    failsafe.start(60000);
    closer.start();
    {
        auto masters = CreateObjectAs<dravelin::_dllマスターファイル管理>(dravelin::CLSID_dllマスターファイル管理);
        QString folder = QStringLiteral("../../mas"), file = QStringLiteral("master.mdb");
        masters->マスターファイル確認(folder, file);
        std::int16_t kind = 1;
        masters->積載荷重マスター(kind, folder, file);
    }
    closer.stop();
    failsafe.stop();

    EXPECT_EQ(seen.Title, QStringLiteral("積載荷重マスター"));
    // The shipped live loads, counted over the grid's rows.
    const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("^(\\d+) / (\\d+)$")).match(seen.Count);
    ASSERT_TRUE(count.hasMatch()) << seen.Count.toStdString();
    EXPECT_GT(count.captured(1).toInt(), 0);
    EXPECT_EQ(count.captured(2).toInt(), count.captured(1).toInt() + 30);
    EXPECT_TRUE(seen.Question.contains(QStringLiteral("登録しないで終了しますか？"))) << seen.Question.toStdString();
    EXPECT_EQ(ReadFile(maker + QStringLiteral("/Quorvel/dat/trans.txt")), QByteArray(" 1 ../../mas,master.mdb\r\n"));
    EXPECT_TRUE(QFileInfo(maker + QStringLiteral("/mas/master.mdb")).isFile());
}
