// Installing the built program lays out the tree and, over an existing tree, leaves user data alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void Install(const QString& prefix)
{
    QProcess cmake;
    cmake.start(QStringLiteral("cmake"), {"--install", QV_BINARY_DIR, "--prefix", prefix});
    ASSERT_TRUE(cmake.waitForFinished(60000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
}

TEST(InstallTree, ShipsTheProgramFilesInTheirInstalledLayout)
{
    QTemporaryDir prefix;
    Install(prefix.path());
    const QString source = QStringLiteral(QV_SOURCE_DIR "/install/");

    EXPECT_TRUE(QFileInfo(prefix.path() + "/Quorvel/prg/quorvel").isExecutable());
    EXPECT_EQ(ReadFile(prefix.path() + "/Quorvel/prg/bpldbtf.bin"), ReadFile(source + "Quorvel/prg/bpldbtf.bin"));
    EXPECT_EQ(ReadFile(prefix.path() + "/mas/ABRmas.bin"), ReadFile(source + "mas/ABRmas.bin"));
    EXPECT_EQ(ReadFile(prefix.path() + "/mas/ABRmas.bin").size(), 12 * 39);
    EXPECT_TRUE(QFileInfo(prefix.path() + "/Quorvel/img").isDir());
    EXPECT_FALSE(QFileInfo::exists(prefix.path() + "/Quorvel/img/.gitkeep"));

    // The blank page: a white A4 page image, PNG inside.
    const QImage blank(prefix.path() + "/Quorvel/tmp/0.pc_", "PNG");
    ASSERT_FALSE(blank.isNull());
    EXPECT_NEAR(double(blank.height()) / blank.width(), 297.0 / 211.0, 0.01);
    EXPECT_EQ(blank.pixelColor(blank.width() / 2, blank.height() / 2), QColor(Qt::white));
}

TEST(InstallTree, InstallingAgainLeavesSettingsDataAndMasterCopiesAlone)
{
    QTemporaryDir prefix;
    Install(prefix.path());
    const QString root = prefix.path();
    const QStringList userFiles = {"/Quorvel/prg/cntr.dat", "/Quorvel/prg/QchRep.dat", "/Quorvel/dat/Lad.dat",
                                   "/Quorvel/dat/ftn.dat",  "/Quorvel/dat/p.mdb",      "/Quorvel/tmp/TR_p.mdb",
                                   "/mas/bpldbtf.dat"};
    for (const QString& file : userFiles)
        WriteFile(root + file, "user " + file.toUtf8());
    QFile::remove(root + "/Quorvel/prg/bpldbtf.bin");  // as start-up leaves it

    Install(root);

    for (const QString& file : userFiles)
        EXPECT_EQ(ReadFile(root + file), "user " + file.toUtf8()) << file.toStdString();
    // The shipped schema comes back; start-up deletes it unread while the master copy exists.
    EXPECT_TRUE(QFileInfo(root + "/Quorvel/prg/bpldbtf.bin").isFile());
}

}  // namespace
