// Start-up on a temporary installation tree, with scripted message boxes and a lock of the test's own.
#include "platform/files/file_ops.h"
#include "platform/forms/instance_lock.h"
#include "prg/startup/startup.h"
#include "support/fake_message_boxes.h"
#include "support/installation_tree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

namespace {

using namespace quorvel;
using platform::forms::vbCritical;
using platform::forms::vbExclamation;
using platform::forms::vbOK;
using testsupport::InstallationTree;

const QString kSecondInstanceText =
    QStringLiteral("「Quorvel」は既に起動しています。\r\n\r\n<OK>ボタンをクリックしてください。");
const QString kSchemaMissingText =
    QStringLiteral("本バージョン(ver.1.20)が実行できる環境が整っていません。\r\n"
                   "実行環境を再構築するために、「ver.1.20（rev.060304）」 以降のメンテナンス\r\n"
                   "ファイルを弊社ホームページのダウンロードコーナーからダウンロードし、\r\n"
                   "「Quorvel」を更新してください。\r\n"
                   "なお不明な点は弊社までお問い合わせください｡ ");
const QString kMasterMissingText =
    QStringLiteral("弊社プログラムを実行するのに必要なマスターファイル群が格納されているホルダが見つかりません。\r\n"
                   "インストールが正しく行われている可能性があり、プログラムを正常に実行できません。\r\n"
                   "実行を中止します。");

const QByteArray kDefaultCalibration = QByteArray(" .855") + QByteArray(10, ' ') + QByteArray("200 \r\n");

struct Box {
    QString title, text;
    int buttons;
};

// One start of the program on a tree; the tree's own lock file stands in for the user's runtime folder.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { m_cwd = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(m_cwd); }

    StartResult Start(const QString& programFolder)
    {
        StartupServices services{boxes, files, lock, [this](ProgramState& s) {
                                     ++windowShown;
                                     stateSeenByWindow = s.AppPath;
                                 }};
        return Main(state, programFolder, services);
    }

    void ExpectBoxes(const QList<Box>& expected)
    {
        ASSERT_EQ(boxes.Shown.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(boxes.Shown[i].Title, expected[i].title);
            EXPECT_EQ(boxes.Shown[i].Text, expected[i].text);
            EXPECT_EQ(boxes.Shown[i].Buttons, expected[i].buttons);
        }
    }

    InstallationTree tree;
    QTemporaryDir runtimeFolder;  // the user's runtime folder, outside the tree
    QString lockPath = runtimeFolder.path() + QStringLiteral("/quorvel.lock");
    platform::forms::InstanceLock lock{lockPath};
    testsupport::FakeMessageBoxes boxes;
    platform::files::DiskFileOps files;
    ProgramState state;
    int windowShown = 0;
    QString stateSeenByWindow;

private:
    QString m_cwd;
};

struct Scenario {
    const char* name;
    std::function<void(InstallationTree&)> arrange;
    StartResult result;
    QList<Box> boxes;
    QStringList filesAfter;  // relative to the maker folder
    QStringList foldersAfter;
    QStringList absentAfter;
    QMap<QString, QByteArray> contentsAfter;
};

TEST_F(StartupTest, StartsOnEveryShapeOfTree)
{
    const QString warning = QStringLiteral("警告"), title = QStringLiteral("Quorvel");
    const QByteArray schema = InstallationTree::Shipped("Quorvel/prg/bpldbtf.bin");
    // clang-format off
    const Scenario scenarios[] = {
        {"fresh installation", [](InstallationTree&) {}, StartResult::Finished, {},
         {"mas/bpldbtf.dat", "Quorvel/prg/cntr.dat"}, {"Quorvel/dat", "Quorvel/tmp"}, {"Quorvel/prg/bpldbtf.bin"},
         {{"mas/bpldbtf.dat", schema}, {"Quorvel/prg/cntr.dat", kDefaultCalibration}}},
        {"schema already in the master folder, a new one shipped",
         [](InstallationTree& t) { t.Write("mas/bpldbtf.dat", "tbl,master\r\n"); }, StartResult::Finished, {},
         {"mas/bpldbtf.dat"}, {}, {"Quorvel/prg/bpldbtf.bin"}, {{"mas/bpldbtf.dat", "tbl,master\r\n"}}},
        {"schema nowhere: warned, start goes on",
         [](InstallationTree& t) { QFile::remove(t.Path("Quorvel/prg/bpldbtf.bin")); }, StartResult::Finished,
         {{warning, kSchemaMissingText, vbExclamation}}, {"Quorvel/prg/cntr.dat"}, {"Quorvel/dat", "Quorvel/tmp"},
         {"mas/bpldbtf.dat"}, {}},
        {"no master folder: refused before anything is made or moved",
         [](InstallationTree& t) { QDir(t.Master).removeRecursively(); }, StartResult::InstallationBroken,
         {{title, kMasterMissingText, vbExclamation}}, {"Quorvel/prg/bpldbtf.bin"}, {},
         {"mas", "Quorvel/prg/cntr.dat", "Quorvel/dat", "Quorvel/tmp"}, {{"Quorvel/prg/bpldbtf.bin", schema}}},
        {"no master folder and no schema: only the master folder is reported",
         [](InstallationTree& t) {
             QDir(t.Master).removeRecursively();
             QFile::remove(t.Path("Quorvel/prg/bpldbtf.bin"));
         },
         StartResult::InstallationBroken, {{title, kMasterMissingText, vbExclamation}}, {}, {}, {"Quorvel/dat"}, {}},
        {"master folder spelt in capitals",
         [](InstallationTree& t) { QDir().rename(t.Master, t.Maker + "/MAS"); }, StartResult::Finished, {},
         {"MAS/bpldbtf.dat", "MAS/ABRmas.bin"}, {}, {"mas", "Quorvel/prg/bpldbtf.bin"}, {}},
        {"data and work folders already there are left alone",
         [](InstallationTree& t) {
             t.Write("Quorvel/DAT/a.mdb", "project");
             t.Write("Quorvel/tmp/TR_a.mdb", "copy");
         },
         StartResult::Finished, {}, {"Quorvel/DAT/a.mdb", "Quorvel/tmp/TR_a.mdb"}, {}, {"Quorvel/dat"},
         {{"Quorvel/DAT/a.mdb", "project"}, {"Quorvel/tmp/TR_a.mdb", "copy"}}},
    };
    // clang-format on
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        InstallationTree fresh;
        s.arrange(fresh);
        testsupport::FakeMessageBoxes scripted;
        for (qsizetype i = 0; i < s.boxes.size(); ++i)
            scripted.Plan(vbOK);
        platform::forms::InstanceLock ownLock(lockPath);
        ProgramState started;
        int shown = 0;
        StartupServices services{scripted, files, ownLock, [&shown](ProgramState&) { ++shown; }};

        EXPECT_EQ(Main(started, fresh.Program, services), s.result);

        boxes.Shown = scripted.Shown;
        ExpectBoxes(s.boxes);
        EXPECT_EQ(shown, s.result == StartResult::Finished ? 1 : 0);
        for (const QString& file : s.filesAfter)
            EXPECT_TRUE(fresh.IsFile(file)) << file.toStdString();
        for (const QString& folder : s.foldersAfter)
            EXPECT_TRUE(fresh.IsFolder(folder)) << folder.toStdString();
        for (const QString& absent : s.absentAfter)
            EXPECT_FALSE(QFileInfo::exists(fresh.Path(absent))) << absent.toStdString();
        for (auto it = s.contentsAfter.begin(); it != s.contentsAfter.end(); ++it)
            EXPECT_EQ(fresh.Read(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST_F(StartupTest, FreshStartSetsFoldersCalibrationAndPageModel)
{
    state.DataName = "old.mdb";
    state.DataChanged = -1;
    ASSERT_EQ(Start(tree.Program), StartResult::Finished);

    EXPECT_EQ(windowShown, 1);
    EXPECT_EQ(stateSeenByWindow, tree.Program);
    EXPECT_EQ(QDir::currentPath(), QDir(tree.Program).canonicalPath());
    EXPECT_EQ(state.AppPath, tree.Program);
    EXPECT_EQ(state.DatFolder, tree.Data);
    EXPECT_EQ(state.LastDataRecordPath, tree.Data + "/lad.dat");
    EXPECT_TRUE(state.DataName.isEmpty());
    EXPECT_TRUE(state.DataNameNoExt.isEmpty());
    EXPECT_TRUE(state.DataFileName.isEmpty());
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(state.ScreenScale, 0.855f);
    EXPECT_EQ(state.CalibAux, 200);

    const PageModel& page = state.Page;
    // Single-precision values of 0.855 × 56.7, then × 211 and × 297, worked out apart from the program.
    EXPECT_EQ(page.ScreenTwipsPerMm, 48.4785004f);
    EXPECT_EQ(page.TwipsPerMm, 56.7f);
    EXPECT_EQ(page.PageWidthTwips, 10228.9639f);
    EXPECT_EQ(page.PageHeightTwips, 14398.1143f);
    EXPECT_EQ(page.PageWidthMm, 211.0f);
    EXPECT_EQ(page.FrameLeft, 10.0f);
    EXPECT_EQ(page.FrameRight, 196.0f);
    EXPECT_EQ(page.FrameTop, 10.0f);
    EXPECT_EQ(page.FrameBottom, 277.0f);
    EXPECT_EQ(page.PrintMode, 0);

    const char* names[] = {"M12", "M16", "M20", "M22", "M24", "M27", "M30", "M33", "M36", "M39", "M42", "M48"};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(state.AnchorBoltTable[i].Name, QString::fromLatin1(names[i]));
}

TEST_F(StartupTest, AnExistingCalibrationIsReadAndKept)
{
    tree.Write("Quorvel/prg/cntr.dat", " 1.2          150 \r\n");
    ASSERT_EQ(Start(tree.Program), StartResult::Finished);
    EXPECT_EQ(state.ScreenScale, 1.2f);
    EXPECT_EQ(state.CalibAux, 150);
    EXPECT_NEAR(state.Page.ScreenTwipsPerMm, 1.2f * 56.7f, 1e-4f);
    EXPECT_EQ(tree.Read("Quorvel/prg/cntr.dat"), " 1.2          150 \r\n");
}

TEST_F(StartupTest, ASecondCopyBeepsTellsAndEndsWithoutTouchingAnyFile)
{
    platform::forms::InstanceLock firstCopy(lockPath);
    ASSERT_TRUE(firstCopy.TryAcquire());
    const auto before = tree.Snapshot();
    boxes.Plan(vbOK);

    EXPECT_EQ(Start(tree.Program), StartResult::SecondInstance);

    // This box alone has an empty title, not the program's.
    ExpectBoxes({{"", kSecondInstanceText, vbCritical}});
    EXPECT_EQ(boxes.Beeps, 1);
    EXPECT_EQ(windowShown, 0);
    EXPECT_EQ(tree.Snapshot(), before);
    EXPECT_NE(QDir::currentPath(), QDir(tree.Program).canonicalPath());
}

TEST_F(StartupTest, AProgramFolderOutsideTheInstallationShapeEndsWithoutTouchingAnyFile)
{
    const QString elsewhere = tree.Product + "/bin";
    QDir().mkpath(elsewhere);
    const auto before = tree.Snapshot();
    boxes.Plan(vbOK);

    EXPECT_EQ(Start(elsewhere), StartResult::InstallationBroken);

    ExpectBoxes({{"Quorvel", kMasterMissingText, vbExclamation}});
    EXPECT_EQ(windowShown, 0);
    EXPECT_EQ(tree.Snapshot(), before);
}

// Twelve 39-byte records whose names end in the given digits, numbers 1..9 in each.
QByteArray AnchorBoltRecords(const char* prefix)
{
    QByteArray bytes;
    for (int row = 0; row < 12; ++row) {
        bytes += QByteArray(prefix) + QByteArray::number(10 + row);
        for (std::int32_t v = 1; v <= 9; ++v) {
            char le[4];
            qToLittleEndian(v, le);
            bytes.append(le, 4);
        }
    }
    return bytes;
}

TEST_F(StartupTest, TheAnchorBoltMasterIsReadFromTheMasterFolderFirstAndNeverMade)
{
    struct Case {
        const char* name;
        bool inMaster, inProgram;
        QString firstName;
    };
    const Case cases[] = {
        {"both copies", true, true, "A10"},
        {"only the program folder's copy", false, true, "B10"},
        {"neither copy", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallationTree fresh;
        QFile::remove(fresh.Path("mas/ABRmas.bin"));
        if (c.inMaster)
            fresh.Write("mas/ABRmas.bin", AnchorBoltRecords("A"));
        if (c.inProgram)
            fresh.Write("Quorvel/prg/ABRmas.bin", AnchorBoltRecords("B"));
        platform::forms::InstanceLock ownLock(lockPath);
        testsupport::FakeMessageBoxes none;
        StartupServices services{none, files, ownLock, {}};
        ProgramState started;

        ASSERT_EQ(Main(started, fresh.Program, services), StartResult::Finished);

        EXPECT_EQ(started.AnchorBoltTable[0].Name, c.firstName);
        EXPECT_EQ(started.AnchorBoltTable[11].Values[8], c.firstName.isEmpty() ? 0 : 9);
        EXPECT_EQ(fresh.IsFile("mas/ABRmas.bin"), c.inMaster);
        EXPECT_EQ(fresh.IsFile("Quorvel/prg/ABRmas.bin"), c.inProgram);
    }
}

TEST_F(StartupTest, AShortAnchorBoltMasterFillsOnlyItsWholeRecords)
{
    tree.Write("mas/ABRmas.bin", AnchorBoltRecords("C").left(39 * 2 + 20));
    ASSERT_EQ(Start(tree.Program), StartResult::Finished);
    EXPECT_EQ(state.AnchorBoltTable[1].Name, "C11");
    EXPECT_TRUE(state.AnchorBoltTable[2].Name.isEmpty());
    EXPECT_EQ(state.AnchorBoltTable[2].Values[0], 0);
}

}  // namespace
