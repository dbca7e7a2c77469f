// The calibration file and the last-project file: exact bytes written, and what readers make of them.
#include "platform/files/file_ops.h"
#include "platform/text/cp932.h"
#include "prg/startup/calibration_file.h"
#include "prg/startup/last_data_file.h"
#include "support/failing_file_ops.h"
#include "support/installation_tree.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvel;
using testsupport::InstallationTree;

// A settings file's text in code page 932, as the program writes it.
QByteArray Cp932(const QString& text) { return platform::text::encodeCp932(text).value(); }

class SettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(tree.Data);
        state.AppPath = tree.Program;
        state.DatFolder = tree.Data;
        state.LastDataRecordPath = tree.Data + "/lad.dat";
    }

    InstallationTree tree;
    platform::files::DiskFileOps files;
    ProgramState state;
};

TEST_F(SettingsFilesTest, AMissingCalibrationFileIsWrittenWithTheDefaultsByteForByte)
{
    state.ScreenScale = 3.0f;
    state.CalibAux = 7;
    ReadCalibration(state, files);
    EXPECT_EQ(state.ScreenScale, 0.855f);
    EXPECT_EQ(state.CalibAux, 200);
    const QByteArray expected = QByteArray::fromHex("202E383535") + QByteArray(10, ' ') +
                                QByteArray::fromHex("32303020"
                                                    "0D0A");
    EXPECT_EQ(tree.Read("Quorvel/prg/cntr.dat"), expected);
}

TEST_F(SettingsFilesTest, WriteCalibrationPutsTheSecondNumberInTheSecondPrintZone)
{
    state.ScreenScale = 1.25f;
    state.CalibAux = -3;
    ASSERT_TRUE(WriteCalibration(state, files));
    EXPECT_EQ(tree.Read("Quorvel/prg/cntr.dat"), QByteArray(" 1.25") + QByteArray(9, ' ') + "-3 \r\n");
}

TEST(CalibrationReader, TakesTwoNumbersAndFallsBackPerItem)
{
    struct Case {
        QByteArray line;
        float scale;
        std::int16_t aux;
    };
    const Case cases[] = {
        {"1.2,150\r\n", 1.2f, 150},
        {" 1.2          150 \r\n", 1.2f, 150},
        {"1.2\r\n150\r\n", 1.2f, 150},
        {" .855          200 \r\n", 0.855f, 200},
        {"", 0.855f, 200},       // empty file
        {"1.2\r\n", 1.2f, 200},  // CalibAux missing
        {"0,150", 0.855f, 150},  // a zero scale would make a page of no size
        {"-1.5,150", 0.855f, 150},
        {"abc,150", 0.855f, 150},
        {"1E+40,150", 0.855f, 150},  // beyond single precision
        {"1.2,abc", 1.2f, 200},
        {"1.2,40000", 1.2f, 200},  // beyond a 16-bit integer
        {"1.2,150.5", 1.2f, 150},  // rounded half to even
        {"\x82", 0.855f, 200},     // not code page 932
    };
    for (const Case& c : cases) {
        const Calibration read = ParseCalibration(c.line);
        EXPECT_EQ(read.ScreenScale, c.scale) << c.line.toStdString();
        EXPECT_EQ(read.CalibAux, c.aux) << c.line.toStdString();
    }
}

TEST_F(SettingsFilesTest, LastDataFileRoundTripsAJapaneseNameInCodePage932)
{
    state.Files.CurDataName = QStringLiteral("新しいデータ(1)");
    state.Files.CurFolder = tree.Data;
    ASSERT_TRUE(WriteLastDataFile(state, files, tree.Data));

    const QByteArray expected =
        "\"" + QByteArray::fromHex("905682B582A28366815B835E") + "(1)\",\"" + tree.Data.toUtf8() + "\"\r\n";
    EXPECT_EQ(tree.Read("Quorvel/dat/Lad.dat"), expected);

    ProgramState other;
    ReadLastDataFile(other, files, tree.Data);
    EXPECT_EQ(other.Files.CurDataName, QStringLiteral("新しいデータ(1)"));
    EXPECT_EQ(other.Files.CurFolder, tree.Data);
    EXPECT_EQ(other.DataMdbName, QStringLiteral("新しいデータ(1).mdb"));
    EXPECT_EQ(other.DataFolder, tree.Data);
}

TEST_F(SettingsFilesTest, ANameThatWouldNotReadBackIsNotWritten)
{
    tree.Write("Quorvel/dat/Lad.dat", "\"old\",\"/f\"\r\n");
    const QString names[] = {QStringLiteral("데이터"), QStringLiteral("a\"b"), QStringLiteral("〜")};
    for (const QString& name : names) {
        state.Files.CurDataName = name;
        state.Files.CurFolder = tree.Data;
        EXPECT_FALSE(WriteLastDataFile(state, files, tree.Data)) << name.toStdString();
        EXPECT_EQ(tree.Read("Quorvel/dat/Lad.dat"), "\"old\",\"/f\"\r\n");
    }
    state.Files.CurDataName = "a";
    testsupport::FailingFileOps failing;
    failing.FailOn(testsupport::FailingFileOps::Op::Write, "Lad.dat");
    EXPECT_FALSE(WriteLastDataFile(state, failing, tree.Data));
}

TEST_F(SettingsFilesTest, ReadLastDataFileKeepsBlanksAndFallsBackToTheDataFolder)
{
    struct Case {
        const char* name;
        QByteArray content;  // empty: no file
        QString dataName, folder;
    };
    const Case cases[] = {
        {"blanks inside the quotes are kept", Cp932("\"  名前  \",\"  /p/dat  \"\r\n"), "  名前  ", "  /p/dat  "},
        {"unquoted items", "abc,/p/dat\r\n", "abc", "/p/dat"},
        {"no file", "", "", tree.Data},
        {"only a name", "\"abc\"\r\n", "abc", tree.Data},
        {"an empty folder", "\"abc\",\"\"\r\n", "abc", tree.Data},
        {"not code page 932", "\"\x82\",\"/p\"", "", tree.Data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(tree.Data + "/Lad.dat");
        if (!c.content.isEmpty())
            tree.Write("Quorvel/dat/Lad.dat", c.content);
        ReadLastDataFile(state, files, tree.Data);
        EXPECT_EQ(state.Files.CurDataName, c.dataName);
        EXPECT_EQ(state.Files.CurFolder, c.folder);
        EXPECT_EQ(state.DataMdbName, c.dataName + ".mdb");
        EXPECT_EQ(state.DataFolder, c.folder);
    }
}

TEST_F(SettingsFilesTest, RestoreLastDataTrimsAndForgetsAProjectThatIsGone)
{
    const QString folder = tree.Root + "/projects";
    QDir().mkpath(folder);
    tree.Write("../projects/名前.mdb", "project");
    struct Case {
        const char* name;
        QByteArray content;
        bool result;
        QString mdb, dataFolder;
        bool fileKept;
    };
    const Case cases[] = {
        {"trimmed name and folder find the project", Cp932("\"  名前  \",\"  " + folder + "  \"\r\n"), true, "名前.mdb",
         folder, true},
        {"a project that is gone", "\"gone\",\"" + folder.toUtf8() + "\"\r\n", false, "gone.mdb", folder, false},
        {"an empty name names no project", "\"\",\"" + folder.toUtf8() + "\"\r\n", false, ".mdb", folder, false},
        {"without its folder it waits for repair", Cp932("\"名前\"\r\n"), false, "", "", true},
        {"no file", "", false, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(tree.Data + "/Lad.dat");
        if (!c.content.isEmpty())
            tree.Write("Quorvel/dat/Lad.dat", c.content);
        EXPECT_EQ(RestoreLastData(state, files), c.result);
        EXPECT_EQ(state.DataMdbName, c.mdb);
        EXPECT_EQ(state.DataFolder, c.dataFolder);
        EXPECT_EQ(tree.IsFile("Quorvel/dat/Lad.dat"), c.fileKept);
    }
}

}  // namespace
