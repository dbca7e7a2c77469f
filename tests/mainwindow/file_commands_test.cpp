// The main window's project-file commands and its three ways out.
#include "main_window_fixture.h"

#include "platform/forms/status_bar_panels.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

using namespace testsupport;
namespace forms = platform::forms;
using forms::vbCancel;
using forms::vbExclamation;
using forms::vbInformation;
using forms::vbNo;
using forms::vbOK;
using forms::vbOKCancel;
using forms::vbOKOnly;
using forms::vbYes;
using forms::vbYesNoCancel;

// The status bar's exit panel asks this OK/Cancel question before any save prompt; two tests
// compare against it.
const QString kExitQuestion = QStringLiteral(
    "<OK>をクリックするとプログラムを終了します。\r\n\r\n終了しない場合は<ｷｬﾝｾﾙ>をクリックしてください。");

// A new project raises two boxes in turn: an OK/Cancel confirmation naming the data folder, then
// an information box. The working copy is named by prefixing TR_ to the full file name, ending
// included.
TEST_F(MainWindowTest, NewProjectAsksNamesItsWorkingCopyWithTheFullFileNameAndTellsWhatToDoNext)
{
    Start();
    ASSERT_TRUE(state.DataFolder.isEmpty()) << "no project yet";
    CreateProject();
    // tree.Data is the fixture's data folder, where a first project is placed when no folder has
    // been chosen yet.
    const QString folder = tree.Data;  // where a first project goes
    EXPECT_EQ(state.DataFolder, folder);

    ASSERT_EQ(boxes.Shown.size(), 2);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("確認"));
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("新規データファイルを　　　\r\n\r\n  ") + folder +
                                       QStringLiteral("　　　\r\n\r\nに作成します。いいですか　　　"));
    EXPECT_EQ(boxes.Shown[0].Buttons, vbOKCancel | vbExclamation);
    EXPECT_EQ(boxes.Shown[1].Title, QStringLiteral("Quorvel"));
    EXPECT_EQ(boxes.Shown[1].Text,
              QStringLiteral("新規データを作成しました。\r\n"
                             "工事名、ファイル名は初期状態のままなので、それぞれ入力をしてください。    "));
    EXPECT_EQ(boxes.Shown[1].Buttons, vbOKOnly | vbInformation);

    EXPECT_TRUE(state.DataName.endsWith(QStringLiteral(".mdb")));
    EXPECT_EQ(state.DataFileName, QStringLiteral("TR_") + state.DataName);
    EXPECT_TRUE(QFile::exists(WorkingCopy()));
    // 0 marks the project as saved; elsewhere in these tests -1 stands for a modified project.
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(window->Panel->Lblデータ名->text(), state.DataName);
    // The new project's case table is the one every later write goes to.
    CommitCases({QStringLiteral("A")});
    // Flushing writes the grid into the working copy, so the stored cases show where the new
    // project's writes go.
    ASSERT_TRUE(window->FlushPendingEdits());
    EXPECT_EQ(StoredCases(WorkingCopy()), QStringList({"1:1:A"}));
}

TEST_F(MainWindowTest, NewProjectCancelledAtTheSavePromptKeepsTheProjectAndSaysSo)
{
    Start();
    CreateProject();
    const QString name = state.DataName;
    CommitCases({QStringLiteral("A")});

    // Three answers are queued in the order the boxes appear: the creation confirmation (OK), the
    // save question for the modified project (Cancel), and the notice that creation stopped (OK).
    boxes.Plan(vbOK).Plan(vbCancel).Plan(vbOK);
    window->menu新規データの作成->trigger();
    ASSERT_EQ(boxes.Shown.size(), 5);
    EXPECT_EQ(boxes.Shown[3].Buttons, vbYesNoCancel | vbInformation);
    EXPECT_EQ(boxes.Shown[4].Title, QStringLiteral("確認"));
    EXPECT_EQ(
        boxes.Shown[4].Text,
        QStringLiteral("新規データファイルが作成できませんでした。　　　\r\n新規データの作成を中止します。　　\r\n"));
    EXPECT_EQ(boxes.Shown[4].Buttons, vbOKOnly | vbExclamation);
    // After the cancel the old project, its unsaved case and its grid cell stay as they were.
    EXPECT_EQ(state.DataName, name);
    EXPECT_EQ(state.CaseCount, 1);
    EXPECT_EQ(window->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("A"));
}

// A name typed without ".mdb" is saved with it: the file stays visible to the open dialog, and the data name
// (print titles, the header's default project name) follows the new name.
TEST_F(MainWindowTest, SaveAsANameWithoutTheEndingSavesItWithTheEnding)
{
    Start();
    CreateProject();
    CommitCases({QStringLiteral("A")});
    // The name is given without .mdb; the save must add the ending itself.
    dialogs.PlanSave(tree.Data + QStringLiteral("/本社ビル柱脚"));
    window->menu名前を付けて保存->trigger();

    EXPECT_EQ(state.DataName, QStringLiteral("本社ビル柱脚.mdb"));
    EXPECT_EQ(state.DataNameNoExt, QStringLiteral("本社ビル柱脚"));
    EXPECT_EQ(state.DataFileName, QStringLiteral("TR_本社ビル柱脚.mdb"));
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(StoredCases(tree.Data + QStringLiteral("/本社ビル柱脚.mdb")), QStringList({"1:1:A"}));
    // No file is written under the name exactly as typed.
    EXPECT_FALSE(QFile::exists(tree.Data + QStringLiteral("/本社ビル柱脚")));
    EXPECT_EQ(window->Panel->Lblデータ名->text(), QStringLiteral("本社ビル柱脚.mdb"));
}

TEST_F(MainWindowTest, OpenBeforeAnyProjectShowsTheDataFolder)
{
    Start();
    ASSERT_TRUE(state.DataFolder.isEmpty());
    // A nullopt plan cancels the open dialog; only the request it was shown with is checked.
    dialogs.PlanOpen(std::nullopt);
    window->menu開く->trigger();
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_EQ(dialogs.Shown[0].request.InitDir, tree.Data);
    EXPECT_TRUE(state.DataName.isEmpty());
}

// Cases typed before any project live only in the grid. Creating a project takes them in and
// leaves it modified (-1), so they reach the file only on the next save.
TEST_F(MainWindowTest, CasesTypedBeforeAnyProjectGoIntoTheNewProject)
{
    Start();
    CommitCases({QStringLiteral("A"), QStringLiteral("B")});
    CreateProject();
    EXPECT_EQ(state.CaseCount, 2);
    EXPECT_EQ(state.DataChanged, -1);
    boxes.Plan(vbOK);
    window->menu上書き保存->trigger();
    EXPECT_EQ(StoredCases(ProjectFile()), QStringList({"1:1:A", "2:2:B"}));
}

TEST_F(MainWindowTest, CommandsOnTheWorkingCopyRefuseWithoutAProject)
{
    Start();
    CommitCases({QStringLiteral("A")});
    const QString refusal =
        QStringLiteral("データファイルが開かれていません。\r\n\r\n"
                       "「新規データの作成」または「開く」でデータファイルを開いてから実行してください。");
    // Each command that needs the working copy is triggered in turn, and each must refuse with the
    // same warning.
    for (QAction* command : {window->menu上書き保存, window->menu名前を付けて保存, window->menu簡易出力,
                             window->menu設計結果出力, window->SyuturyokuSinai, window->menu工事名}) {
        // Clearing the record per command makes the size check count only that command's boxes.
        boxes.Shown.clear();
        boxes.Plan(vbOK);
        command->trigger();
        ASSERT_EQ(boxes.Shown.size(), 1) << command->objectName().toStdString();
        EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
        EXPECT_EQ(boxes.Shown[0].Text, refusal);
    }
    // No other window may open for a refused command.
    EXPECT_TRUE(windows.Shown.isEmpty());
    EXPECT_EQ(state.CaseCount, 1);
    EXPECT_EQ(window->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("A"));
    // The refused SyuturyokuSinai must not move the check away from SyuturyokuSuru.
    EXPECT_TRUE(window->SyuturyokuSuru->isChecked()) << "a refused option keeps its check";
    EXPECT_FALSE(window->SyuturyokuSinai->isChecked());
}

// The three ways out, each answered Yes, No and Cancel at the save prompt.
enum class ExitPath { Menu, StatusBar, CloseBox };

// Pairs a way out with the answer planned for the save prompt; operator<< gives readable parameter
// output in gtest failure messages.
struct ExitCase {
    ExitPath path;
    int answer;
    friend std::ostream& operator<<(std::ostream& out, const ExitCase& c)
    {
        // The array is indexed by the enum's value, so its order must follow ExitPath's
        // declaration order.
        const char* paths[] = {"menu", "status bar", "close box"};
        return out << paths[static_cast<int>(c.path)] << " answered " << c.answer;
    }
};

class ExitTest : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {
protected:
    // Drives one of three exits: the menu action, a click on the status bar's last panel, or
    // closing the window.
    void Exit(ExitPath path)
    {
        switch (path) {
        case ExitPath::Menu: window->menuQuorvel終了->trigger(); break;
        case ExitPath::StatusBar: {
            auto& bar = *window->StatusBar1;
            // Panels are numbered from 1, so PanelCount() is the last one, the exit panel.
            bar.OnPanelClick(bar.PanelCount(), bar.PanelText(bar.PanelCount()));
            break;
        }
        case ExitPath::CloseBox: window->close(); break;
        }
    }
};

TEST_P(ExitTest, SavesDiscardsOrStays)
{
    const auto [path, answer] = GetParam();
    Start();
    CreateProject();
    boxes.Plan(vbOK);
    // Saving first leaves a project file with no cases, so a later stored case can only come from
    // the exit's own save.
    window->menu上書き保存->trigger();  // the project file, without cases
    CommitCases({QStringLiteral("kept")});
    // A page image in tmp shows whether cleanup ran; it must survive a cancel and be gone once the
    // program ends.
    tree.Write(QStringLiteral("Quorvel/tmp/1.pct"), "page");
    const QString projectFile = ProjectFile();
    boxes.Shown.clear();

    // The status bar path beeps and asks the OK/Cancel exit question before the save prompt, so an
    // OK is queued ahead of the answer.
    if (path == ExitPath::StatusBar)
        boxes.Plan(vbOK);
    boxes.Plan(answer);
    Exit(path);

    QList<int> expectedButtons;
    if (path == ExitPath::StatusBar) {
        EXPECT_EQ(boxes.Beeps, 1);
        EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("注意"));
        EXPECT_EQ(boxes.Shown[0].Text, kExitQuestion);
        expectedButtons << (vbOKCancel | vbInformation);
    }
    expectedButtons << (vbYesNoCancel | vbInformation);
    ASSERT_EQ(boxes.Shown.size(), expectedButtons.size());
    EXPECT_EQ(boxes.Shown.last().Buttons, expectedButtons.last());
    EXPECT_TRUE(boxes.Shown.last().Text.contains(QStringLiteral("プログラムを終了する前に")));

    // Yes and No both end the program; only Cancel keeps the window.
    const bool ends = answer != vbCancel;
    EXPECT_EQ(window->IsUnloaded(), ends);
    EXPECT_EQ(window->isVisible(), !ends);
    EXPECT_EQ(tree.IsFile(QStringLiteral("Quorvel/tmp/1.pct")), !ends) << "page images go only when the program ends";
    // Only Yes writes the typed case into the project file; No and Cancel leave it without cases.
    EXPECT_EQ(StoredCases(projectFile), answer == vbYes ? QStringList({"1:1:kept"}) : QStringList());
    if (!ends) {
        EXPECT_EQ(state.DataChanged, -1);
        EXPECT_EQ(window->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("kept"));
        // The grid reaches the working copy before the save question, so even a cancelled exit has
        // stored the case there.
        EXPECT_EQ(StoredCases(WorkingCopy()), QStringList({"1:1:kept"})) << "the grid was written before the question";
    }
}

// Every exit path is crossed with every answer: nine cases.
INSTANTIATE_TEST_SUITE_P(ThreeWaysOut, ExitTest,
                         ::testing::Values(ExitCase{ExitPath::Menu, vbYes}, ExitCase{ExitPath::Menu, vbNo},
                                           ExitCase{ExitPath::Menu, vbCancel}, ExitCase{ExitPath::StatusBar, vbYes},
                                           ExitCase{ExitPath::StatusBar, vbNo}, ExitCase{ExitPath::StatusBar, vbCancel},
                                           ExitCase{ExitPath::CloseBox, vbYes}, ExitCase{ExitPath::CloseBox, vbNo},
                                           ExitCase{ExitPath::CloseBox, vbCancel}));

TEST_F(MainWindowTest, StatusBarOnlyItsExitPanelReactsAndCancelThereAsksNothingMore)
{
    Start();
    CreateProject();
    CommitCases({QStringLiteral("A")});
    auto& bar = *window->StatusBar1;
    // Clicking any panel before the last must do nothing, which the zero beep count shows.
    for (int panel = 1; panel < bar.PanelCount(); ++panel)
        bar.OnPanelClick(panel, bar.PanelText(panel));
    EXPECT_EQ(boxes.Beeps, 0);

    boxes.Plan(vbCancel);
    // Cancel at the exit question ends the exit there: no save prompt follows and the project
    // stays modified.
    bar.OnPanelClick(bar.PanelCount(), bar.PanelText(bar.PanelCount()));
    EXPECT_EQ(boxes.Shown.last().Text, kExitQuestion);
    EXPECT_FALSE(window->IsUnloaded());
    EXPECT_EQ(state.DataChanged, -1);
}

TEST_F(MainWindowTest, FirstActivationReopensTheLastProjectOnlyOnce)
{
    Start();
    // With no last project there is nothing to reopen, so no automatic open is left pending.
    EXPECT_EQ(window->AutoOpenPending, 0);
    EXPECT_TRUE(state.DataName.isEmpty()) << "no last project: nothing opened";
    CreateProject();
    const QString name = state.DataName;
    CommitCases({QStringLiteral("A")});
    boxes.Plan(vbYes);
    // Yes saves the project before the program ends, so the next start finds it as the last
    // project.
    ASSERT_EQ(window->menuQuorvel終了_Click(), vbYes);

    Start();
    EXPECT_EQ(state.DataName, name);
    EXPECT_EQ(state.DataFileName, QStringLiteral("TR_") + name);
    EXPECT_EQ(state.CaseCount, 1);
    EXPECT_EQ(window->Panel->TextNo->text(), QStringLiteral("2"));
    // A later activation neither reopens nor asks.
    window->Form_Activate();
    // The test pins the exact text after the later activation, leading space included.
    EXPECT_EQ(window->Panel->TextNo->text(), QStringLiteral(" 2"));
}

// Exit with cases typed before any project: the save question, and on Yes the save-as dialog in the data
// folder; a name given there files the cases in a new project of that name and ends the program.
struct UnfiledExitCase {
    const char* name;
    int answer;                   // at the save question
    // Set only when answer is vbYes; nullopt means the save-as dialog is cancelled.
    std::optional<QString> file;  // chosen in the dialog (Yes only); nothing: cancelled
    int result;
    // When a project is filed the listing also holds Lad.dat beside it; otherwise the folder stays
    // empty.
    QStringList dataFiles;  // the data folder afterwards
};

class UnfiledExitTest : public MainWindowTest, public ::testing::WithParamInterface<UnfiledExitCase> {};

TEST_P(UnfiledExitTest, SavesTheCasesAsAProjectDiscardsThemOrStays)
{
    const UnfiledExitCase& c = GetParam();
    Start();
    CommitCases({QStringLiteral("A"), QStringLiteral("B")});

    boxes.Plan(c.answer);
    // The save-as dialog is planned only for Yes, since No and Cancel never open it.
    if (c.answer == vbYes)
        dialogs.PlanSave(c.file ? std::optional<QString>(tree.Data + QLatin1Char('/') + *c.file) : std::nullopt);
    // A chosen name starting with TR_ is refused with a box that needs its own OK, and the exit is
    // then cancelled.
    if (c.file && c.file->startsWith(QStringLiteral("TR_")))
        boxes.Plan(vbOK);
    EXPECT_EQ(window->menuQuorvel終了_Click(), c.result);

    ASSERT_GE(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("確認"));
    EXPECT_EQ(
        boxes.Shown[0].Text,
        QStringLiteral("現在のデータは更新されています。\r\nプログラムを終了する前に現在のデータを記録しますか。"));
    EXPECT_EQ(boxes.Shown[0].Buttons, vbYesNoCancel | vbInformation);
    if (c.answer == vbYes) {
        ASSERT_EQ(dialogs.Shown.size(), 1);
        EXPECT_EQ(dialogs.Shown[0].kind, FakeFileDialogs::Kind::Save);
        EXPECT_EQ(dialogs.Shown[0].request.DialogTitle, QStringLiteral("名前を付けて保存"));
        EXPECT_EQ(dialogs.Shown[0].request.InitDir, tree.Data);
        EXPECT_EQ(dialogs.Shown[0].request.FileName, QStringLiteral("新しいデータ.mdb"));
    }
    EXPECT_EQ(window->IsUnloaded(), c.result != vbCancel);
    EXPECT_EQ(QDir(tree.Data).entryList(QDir::Files, QDir::Name), c.dataFiles);
    // Whatever the outcome, no TR_ working copy may be left in the work folder.
    EXPECT_TRUE(QDir(tree.Work).entryList({QStringLiteral("TR_*")}, QDir::Files).isEmpty()) << "no working copy left";
    if (c.result == vbCancel) {
        // Nothing lost: the cases are still there, still to be saved, and no project was made.
        EXPECT_EQ(state.CaseCount, 2);
        EXPECT_EQ(window->MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("B"));
        EXPECT_EQ(state.DataChanged, -1);
        EXPECT_TRUE(state.DataName.isEmpty());
    }
    // Both Yes rows end with 現場A.mdb, one of them typed without the ending, so a single expected
    // path covers both.
    if (c.result == vbYes) {
        EXPECT_EQ(StoredCases(tree.Data + QStringLiteral("/現場A.mdb")), QStringList({"1:1:A", "2:2:B"}));
        EXPECT_EQ(state.DataName, QStringLiteral("現場A.mdb"));
        EXPECT_EQ(state.DataNameNoExt, QStringLiteral("現場A"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    NoProjectYet, UnfiledExitTest,
    ::testing::Values(
        UnfiledExitCase{"CancelAtTheQuestion", vbCancel, {}, vbCancel, {}},
        UnfiledExitCase{"NoDiscards", vbNo, {}, vbNo, {}},
        UnfiledExitCase{"YesThenCancelInTheDialog", vbYes, std::nullopt, vbCancel, {}},
        UnfiledExitCase{"YesAndANameFilesThem", vbYes, QStringLiteral("現場A.mdb"), vbYes, {"Lad.dat", "現場A.mdb"}},
        UnfiledExitCase{"YesAndANameWithoutTheEndingFilesThemWithIt",
                        vbYes,
                        QStringLiteral("現場A"),
                        vbYes,
                        {"Lad.dat", "現場A.mdb"}},
        UnfiledExitCase{"YesAndAWorkingCopyNameIsRefused", vbYes, QStringLiteral("TR_A.mdb"), vbCancel, {}}),
    [](const ::testing::TestParamInfo<UnfiledExitCase>& tested) { return std::string(tested.param.name); });

TEST_F(MainWindowTest, ACommandThatFailsIsReportedAndTheWindowGoesOn)
{
    Start();
    CreateProject();
    // Deleting the working copy under the open project makes the next command fail partway.
    QFile::remove(WorkingCopy());
    boxes.Plan(vbOK);
    window->SyuturyokuSinai->trigger();
    EXPECT_EQ(boxes.Shown.last().Title, QStringLiteral("警告"));
    EXPECT_TRUE(boxes.Shown.last().Text.startsWith(QStringLiteral("処理中にエラーが発生しました。")));
    // A failed command leaves the output option and its check as they were, and the window stays
    // loaded.
    EXPECT_EQ(state.CollapseOutput, 1) << "the option stays as it was";
    EXPECT_TRUE(window->SyuturyokuSuru->isChecked());
    EXPECT_FALSE(window->IsUnloaded());
}

}  // namespace
