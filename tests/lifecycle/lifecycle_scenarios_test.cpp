// The project-file life cycle as the main window drives it: new, open, save, save as and the
// save-or-discard prompt, each scenario checked by the boxes shown, the files left in the data, work
// and other folders, the last-project file and the versions the project files hold.
//
// Every scenario starts with project P (case "p0") in the data folder, named in the last-project file,
// and a folder "other" holding Q ("q0") and another P ("px"); most reopen P first, as the first
// activation of the main window does.
#include "main_window_sim.h"

#include "platform/files/replacing_file.h"
#include "prg/startup/project_file_messages.h"
#include "prg/startup/schema_reader.h"

namespace lifecycle_test {
namespace {

using namespace quorvel;
namespace msg = project_file_messages;
namespace forms = platform::forms;
using Op = testsupport::FailingFileOps::Op;

class LifeCycle;

struct Scenario {
    const char* name;
    std::function<void(LifeCycle&)> run;
    QStringList boxes;  // texts of the boxes shown, in order
    QStringList dat;    // the data folder afterwards (Lad.dat not listed)
    QStringList tmp;    // the work folder afterwards
    QString lad;        // the last-project file afterwards, "" when there is none
    QStringList other = {"P.mdb", "Q.mdb"};
    friend void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }
};

class LifeCycle : public MainWindowSim, public testing::WithParamInterface<Scenario> {
public:
    LifeCycle()
    {
        QDir().mkpath(Other());
        QDir().mkpath(Third());
        MakeProject(tree.Dat(), QStringLiteral("P"), QStringLiteral("p0"));
        MakeProject(Other(), QStringLiteral("Q"), QStringLiteral("q0"));
        MakeProject(Other(), QStringLiteral("P"), QStringLiteral("px"));
        InstallTree::WriteText(tree.Dat() + QStringLiteral("/Lad.dat"),
                               QStringLiteral("\"P\",\"%1\"\r\n").arg(tree.Dat()));
    }
    QString Other() const { return tree.Root + QStringLiteral("/other"); }
    QString Third() const { return tree.Root + QStringLiteral("/third"); }
    QString Dat(const QString& name) const { return tree.Dat() + QLatin1Char('/') + name; }
    QString Tmp(const QString& name) const { return tree.Tmp() + QLatin1Char('/') + name; }
    QString Other(const QString& name) const { return Other() + QLatin1Char('/') + name; }
    QString Third(const QString& name) const { return Third() + QLatin1Char('/') + name; }

    // The user marks a project file read-only.
    static void MakeReadOnly(const QString& path)
    {
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    // Start with P open, as the first activation leaves it.
    void StartWithP()
    {
        Start();
        ASSERT_EQ(state.DataName, QStringLiteral("P.mdb"));
        ASSERT_EQ(state.DataFileName, QStringLiteral("TR_P.mdb"));
    }
    QString Placeholders(QString text) const
    {
        return text.replace(QStringLiteral("%DAT%"), tree.Dat())
            .replace(QStringLiteral("%OTHER%"), Other())
            .replace(QStringLiteral("%THIRD%"), Third());
    }
};

QStringList L(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromUtf8(n);
    return out;
}

const QString kPromptNew = msg::SaveOrDiscard(false);
const QString kPromptExit = msg::SaveOrDiscard(true);
const QString kLadP = QStringLiteral("\"P\",\"%DAT%\"\r\n");

const Scenario kScenarios[] = {
    {"StartReopensTheLastProject",
     [](LifeCycle& t) {
         t.StartWithP();
         EXPECT_EQ(t.state.ProjectName, QStringLiteral("工事P"));
         EXPECT_EQ(t.state.DataFolder, t.tree.Dat());
         EXPECT_EQ(LifeCycle::Cases(t.Tmp("TR_P.mdb")), L({"p0"}));
     },
     {},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"NewWithoutChangesAsksNothing",
     [](LifeCycle& t) {
         t.StartWithP();
         ASSERT_TRUE(t.New());
         EXPECT_EQ(t.state.DataName, QStringLiteral("新しいデータ.mdb"));
         EXPECT_EQ(t.state.DataNameNoExt, QStringLiteral("新しいデータ"));
         EXPECT_EQ(t.state.DataFileName, QStringLiteral("TR_新しいデータ.mdb"));
         EXPECT_EQ(t.state.ProjectName, QStringLiteral("新しいデータ"));
         EXPECT_EQ(t.state.DesignerName, QStringLiteral("(未定)"));
         EXPECT_EQ(t.state.CreatedDate, kToday);
         EXPECT_EQ(t.state.CollapseOutput, 1);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
     },
     {},
     L({"P.mdb"}),
     L({"TR_新しいデータ.mdb"}),
     "\"新しいデータ\",\"%DAT%\"\r\n"},
    {"NewAfterChangesYesSavesFirst",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.boxes.Plan(forms::vbYes);
         ASSERT_TRUE(t.New());
         EXPECT_EQ(t.boxes.Shown[0].Title, msg::kConfirmTitle);
         EXPECT_EQ(t.boxes.Shown[0].Buttons, forms::vbYesNoCancel | forms::vbInformation);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0", "p1"}));
         EXPECT_EQ(t.state.DataChanged, 0);
     },
     {kPromptNew},
     L({"P.mdb"}),
     L({"TR_新しいデータ.mdb"}),
     "\"新しいデータ\",\"%DAT%\"\r\n"},
    {"ExitYesReplacesTheOpenedProjectFile",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.boxes.Plan(forms::vbYes);
         EXPECT_EQ(t.Exit(), forms::vbYes);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0", "p1"}));
     },
     {kPromptExit},
     L({"P.mdb"}),
     {},
     kLadP},
    {"ExitYesWritesANeverSavedProjectForTheFirstTime",
     [](LifeCycle& t) {
         t.StartWithP();
         ASSERT_TRUE(t.New());
         t.Edit("n1");
         t.boxes.Plan(forms::vbYes);
         EXPECT_EQ(t.Exit(), forms::vbYes);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("新しいデータ.mdb")), L({"n1"}));
     },
     {kPromptExit},
     L({"P.mdb", "新しいデータ.mdb"}),
     {},
     "\"新しいデータ\",\"%DAT%\"\r\n"},
    {"ExitNoDiscardsTheWorkingCopy",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.boxes.Plan(forms::vbNo);
         EXPECT_EQ(t.Exit(), forms::vbNo);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
     },
     {kPromptExit},
     L({"P.mdb"}),
     {},
     kLadP},
    {"ExitWithoutChangesAsksNothing",
     [](LifeCycle& t) {
         t.StartWithP();
         EXPECT_EQ(t.Exit(), forms::vbYes);
     },
     {},
     L({"P.mdb"}),
     {},
     kLadP},
    {"CancelAtThePromptChangesNothing",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.boxes.Plan(forms::vbCancel);
         EXPECT_EQ(t.Exit(), forms::vbCancel);
         t.boxes.Plan(forms::vbCancel);
         EXPECT_FALSE(t.New());
         EXPECT_EQ(t.state.DataName, QStringLiteral("P.mdb"));
         EXPECT_EQ(t.state.DataChanged, -1);
         EXPECT_EQ(LifeCycle::Cases(t.Tmp("TR_P.mdb")), L({"p0", "p1"}));
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
     },
     {kPromptExit, kPromptNew},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"OpenAnotherProjectAfterChanges",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.dialogs.PlanOpen(t.Other("Q.mdb"));
         t.boxes.Plan(forms::vbNo);
         ASSERT_TRUE(t.Open());
         const auto& request = t.dialogs.Shown.back().request;
         EXPECT_EQ(request.DialogTitle, QStringLiteral("データファイルを開く"));
         EXPECT_EQ(request.Filter, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.mdb)|*.mdb|"));
         EXPECT_EQ(request.InitDir, t.tree.Dat());
         EXPECT_EQ(request.Flags, 0x1000);
         EXPECT_EQ(t.state.DataName, QStringLiteral("Q.mdb"));
         EXPECT_EQ(t.state.DataNameNoExt, QStringLiteral("Q"));
         EXPECT_EQ(t.state.ProjectName, QStringLiteral("工事Q"));
         EXPECT_EQ(t.state.DataFolder, t.Other());
         EXPECT_EQ(t.state.DataChanged, 0);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
     },
     {kPromptNew},
     L({"P.mdb"}),
     L({"TR_Q.mdb"}),
     "\"Q\",\"%OTHER%\"\r\n"},
    {"OpenCancelledAtThePromptKeepsTheOpenProject",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.dialogs.PlanOpen(t.Other("Q.mdb"));
         t.boxes.Plan(forms::vbCancel);
         EXPECT_FALSE(t.Open());
         EXPECT_EQ(t.state.DataName, QStringLiteral("P.mdb"));
         EXPECT_EQ(t.state.DataChanged, -1);
     },
     {kPromptNew},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"OpenDialogCancelled",
     [](LifeCycle& t) {
         t.StartWithP();
         t.dialogs.PlanOpen(std::nullopt);
         EXPECT_FALSE(t.Open());
         EXPECT_EQ(t.state.DataName, QStringLiteral("P.mdb"));
     },
     {},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"OpenRefusesTheOpenFileFromAnyFolder",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.dialogs.PlanOpen(t.Other("P.mdb"));
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.Open());
         EXPECT_EQ(t.boxes.Shown[0].Title, msg::kWarningTitle);
         EXPECT_EQ(t.state.DataName, QStringLiteral("P.mdb"));
         EXPECT_EQ(LifeCycle::Cases(t.Tmp("TR_P.mdb")), L({"p0", "p1"}));
     },
     {msg::OpenRefused()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"OpenRefusesWorkingCopies",
     [](LifeCycle& t) {
         t.StartWithP();
         t.dialogs.PlanOpen(t.Tmp("TR_P.mdb"));
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.Open());
     },
     {msg::OpenRefused()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"SaveWritesTheProjectFile",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.boxes.Plan(forms::vbOK);
         ASSERT_TRUE(t.Save());
         EXPECT_EQ(t.boxes.Shown[0].Title, QStringLiteral("Quorvel"));
         EXPECT_EQ(t.boxes.Shown[0].Icon(), forms::vbInformation);
         EXPECT_EQ(t.state.DataChanged, 0);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0", "p1"}));
         EXPECT_EQ(t.Exit(), forms::vbYes);  // nothing left to ask about
     },
     {msg::Saved()},
     L({"P.mdb"}),
     {},
     kLadP},
    {"SaveAsANewName",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.dialogs.PlanSave(t.Other("R.mdb"));
         ASSERT_TRUE(t.SaveAs());
         const auto& request = t.dialogs.Shown.back().request;
         EXPECT_EQ(request.DialogTitle, QStringLiteral("名前を付けて保存"));
         EXPECT_EQ(request.Filter, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.mdb)|*.mdb|"));
         EXPECT_EQ(request.InitDir, t.tree.Dat());
         EXPECT_EQ(request.FileName, QStringLiteral("P.mdb"));
         EXPECT_EQ(request.Flags, 0x1006);
         EXPECT_EQ(t.state.DataName, QStringLiteral("R.mdb"));
         EXPECT_EQ(t.state.DataFolder, t.Other());
         EXPECT_EQ(t.state.DataFileName, QStringLiteral("TR_R.mdb"));
         EXPECT_EQ(t.state.DataChanged, 0);
         EXPECT_EQ(LifeCycle::Cases(t.Other("R.mdb")), L({"p0", "p1"}));
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
     },
     {},
     L({"P.mdb"}),
     L({"TR_R.mdb"}),
     "\"R\",\"%OTHER%\"\r\n",
     L({"P.mdb", "Q.mdb", "R.mdb"})},
    {"SaveAsANameWithoutTheEndingGetsItAndIsReopenedAtTheNextStart",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.dialogs.PlanSave(t.Other("本社ビル柱脚"));
         ASSERT_TRUE(t.SaveAs());
         EXPECT_EQ(t.dialogs.Shown.back().request.DefaultExt, QStringLiteral("mdb"));
         EXPECT_EQ(t.state.DataName, QStringLiteral("本社ビル柱脚.mdb"));
         EXPECT_EQ(t.state.Files.CurDataName, QStringLiteral("本社ビル柱脚"));
         EXPECT_EQ(LifeCycle::Cases(t.Other("本社ビル柱脚.mdb")), L({"p0", "p1"}));
         EXPECT_EQ(t.Exit(), forms::vbYes);
         t.Start();  // the next start reopens it from the last-project file
         EXPECT_EQ(t.state.DataName, QStringLiteral("本社ビル柱脚.mdb"));
         EXPECT_EQ(t.state.DataNameNoExt, QStringLiteral("本社ビル柱脚"));
         EXPECT_EQ(t.state.DataFolder, t.Other());
     },
     {},
     L({"P.mdb"}),
     L({"TR_本社ビル柱脚.mdb"}),
     "\"本社ビル柱脚\",\"%OTHER%\"\r\n",
     L({"P.mdb", "Q.mdb", "本社ビル柱脚.mdb"})},
    {"SaveAsANameWhoseEndingNamesAnotherFileAsksBeforeReplacingIt",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         // No: the dialog again, on the name with its ending; then Yes replaces the file.
         t.dialogs.PlanSave(t.Other("Q")).PlanSave(t.Other("Q"));
         t.boxes.Plan(forms::vbNo).Plan(forms::vbYes);
         ASSERT_TRUE(t.SaveAs());
         ASSERT_EQ(t.dialogs.Shown.size(), 2);
         EXPECT_EQ(t.dialogs.Shown[1].request.InitDir, t.Other());
         EXPECT_EQ(t.dialogs.Shown[1].request.FileName, QStringLiteral("Q.mdb"));
         for (const auto& box : t.boxes.Shown) {
             EXPECT_EQ(box.Title, QStringLiteral("名前を付けて保存"));
             // Enter keeps the file, as the dialog's own replace question does.
             EXPECT_EQ(box.Buttons, forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2);
         }
         EXPECT_EQ(t.state.DataName, QStringLiteral("Q.mdb"));
         EXPECT_EQ(LifeCycle::Cases(t.Other("Q.mdb")), L({"p0", "p1"}));
     },
     {msg::AskReplaceFile("Q.mdb"), msg::AskReplaceFile("Q.mdb")},
     L({"P.mdb"}),
     L({"TR_Q.mdb"}),
     "\"Q\",\"%OTHER%\"\r\n"},
    {"SaveAsAWorkingCopyNameIsRefusedAndSaveKeepsTheFolder",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.dialogs.PlanSave(t.Other("TR_X.mdb"));
         t.boxes.Plan(forms::vbOK).Plan(forms::vbOK);
         EXPECT_FALSE(t.SaveAs());
         EXPECT_EQ(t.state.DataFolder, t.tree.Dat());
         EXPECT_EQ(t.state.Files.CurFolder, t.tree.Dat());
         EXPECT_EQ(t.state.Files.CurDataName, QStringLiteral("P"));
         ASSERT_TRUE(t.Save());
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0", "p1"}));
     },
     {msg::SaveAsRefused(), msg::Saved()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"SaveAsTheSameNameElsewhere",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.dialogs.PlanSave(t.Third() + QStringLiteral("/P.mdb"));
         ASSERT_TRUE(t.SaveAs());
         EXPECT_EQ(t.state.DataFolder, t.Third());
         EXPECT_EQ(LifeCycle::Cases(t.Third() + QStringLiteral("/P.mdb")), L({"p0", "p1"}));
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
     },
     {},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     "\"P\",\"%THIRD%\"\r\n"},

    // Failures: the project file survives, and the program knows what is open.
    {"YesWhenTheCopyFailsKeepsBothFilesAndCancels",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.files.FailOn(Op::Copy, QStringLiteral("TR_P.mdb"));
         t.boxes.Plan(forms::vbYes).Plan(forms::vbOK);
         EXPECT_EQ(t.Exit(), forms::vbCancel);
         EXPECT_EQ(t.boxes.Shown[1].Title, msg::kWarningTitle);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
         EXPECT_EQ(LifeCycle::Cases(t.Tmp("TR_P.mdb")), L({"p0", "p1"}));
     },
     {kPromptExit, msg::SaveFailed()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"YesWithoutAWorkingCopyKeepsTheProjectFileAndCancels",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         QFile::remove(t.Tmp("TR_P.mdb"));
         t.boxes.Plan(forms::vbYes).Plan(forms::vbOK);
         EXPECT_EQ(t.Exit(), forms::vbCancel);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
     },
     {kPromptExit, msg::SaveFailed()},
     L({"P.mdb"}),
     {},
     kLadP},
    {"SaveWhenTheCopyFailsReportsIt",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         t.files.FailOn(Op::Copy, QStringLiteral("TR_P.mdb"));
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.Save());
         EXPECT_EQ(t.state.DataChanged, -1);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
     },
     {msg::SaveFailed()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"SaveAndSaveAsWithNoProjectOpen",
     [](LifeCycle& t) {
         QFile::remove(t.Dat("Lad.dat"));
         t.Start();
         t.state.DataChanged = -1;
         t.boxes.Plan(forms::vbOK).Plan(forms::vbOK);
         EXPECT_FALSE(t.Save());
         EXPECT_FALSE(t.SaveAs());
         EXPECT_EQ(t.state.DataChanged, -1);
     },
     {msg::NothingToSave(), msg::NothingToSave()},
     L({"P.mdb"}),
     {},
     ""},
    {"SaveAsWhenTheCopyFailsKeepsTheNames",
     [](LifeCycle& t) {
         t.StartWithP();
         t.files.FailOn(Op::Copy, QStringLiteral("R.mdb"));
         t.dialogs.PlanSave(t.Other("R.mdb"));
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.SaveAs());
         EXPECT_EQ(t.state.DataName, QStringLiteral("P.mdb"));
         EXPECT_EQ(t.state.DataFolder, t.tree.Dat());
     },
     {msg::SaveFailed()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},

    // What the user set on a project file is kept: a read-only file is not replaced (the save's own failure is
    // told), a shared one stays shared, a link is written through, and no other file beside it is touched.
    {"SaveOverAReadOnlyProjectIsRefusedAndKeepsIt",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         LifeCycle::MakeReadOnly(t.Dat("P.mdb"));
         const QFile::Permissions before = QFile::permissions(t.Dat("P.mdb"));
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.Save());
         EXPECT_EQ(t.state.DataChanged, -1);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
         EXPECT_EQ(QFile::permissions(t.Dat("P.mdb")), before);
     },
     {msg::SaveFailed()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"SaveAsOntoAReadOnlyFileIsRefusedAndKeepsIt",
     [](LifeCycle& t) {
         t.StartWithP();
         LifeCycle::MakeReadOnly(t.Other("Q.mdb"));
         t.dialogs.PlanSave(t.Other("Q.mdb"));
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.SaveAs());
         EXPECT_EQ(t.state.DataName, QStringLiteral("P.mdb"));
         EXPECT_EQ(t.state.DataFolder, t.tree.Dat());
         EXPECT_EQ(LifeCycle::Cases(t.Other("Q.mdb")), L({"q0"}));
     },
     {msg::SaveFailed()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"ExitYesOverAReadOnlyProjectKeepsBothFilesAndCancels",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         LifeCycle::MakeReadOnly(t.Dat("P.mdb"));
         t.boxes.Plan(forms::vbYes).Plan(forms::vbOK);
         EXPECT_EQ(t.Exit(), forms::vbCancel);
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0"}));
         EXPECT_EQ(LifeCycle::Cases(t.Tmp("TR_P.mdb")), L({"p0", "p1"}));
     },
     {kPromptExit, msg::SaveFailed()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"SaveWritesThroughALinkAndKeepsTheSharedFilesMode",
     [](LifeCycle& t) {
         ASSERT_TRUE(QFile::rename(t.Dat("P.mdb"), t.Third("shared.mdb")));
         ASSERT_TRUE(QFile::setPermissions(t.Third("shared.mdb"), QFile::ReadOwner | QFile::WriteOwner |
                                                                      QFile::ReadGroup | QFile::WriteGroup));
         ASSERT_TRUE(QFile::link(t.Third("shared.mdb"), t.Dat("P.mdb")));
         const QFile::Permissions shared = QFile::permissions(t.Third("shared.mdb"));
         t.StartWithP();
         t.Edit("p1");
         t.boxes.Plan(forms::vbOK);
         ASSERT_TRUE(t.Save());
         EXPECT_TRUE(QFileInfo(t.Dat("P.mdb")).isSymLink());
         EXPECT_EQ(LifeCycle::Cases(t.Third("shared.mdb")), L({"p0", "p1"}));
         EXPECT_EQ(QFile::permissions(t.Third("shared.mdb")), shared);
         EXPECT_EQ(InstallTree::Listing(t.Third()), L({"shared.mdb"}));
     },
     {msg::Saved()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"SaveRemovesWhatAKilledSaveLeftAndNotTheUsersPartFile",
     [](LifeCycle& t) {
         InstallTree::WriteFile(platform::files::ReplacingFile::PartialPathFor(t.Dat("P.mdb")), "half a project");
         InstallTree::WriteFile(t.Dat("P.mdb.part"), "the user's");
         t.StartWithP();
         t.Edit("p1");
         t.boxes.Plan(forms::vbOK);
         ASSERT_TRUE(t.Save());
         EXPECT_EQ(LifeCycle::Cases(t.Dat("P.mdb")), L({"p0", "p1"}));
         QFile part(t.Dat("P.mdb.part"));
         ASSERT_TRUE(part.open(QIODevice::ReadOnly));
         EXPECT_EQ(part.readAll(), QByteArray("the user's"));
     },
     {msg::Saved()},
     L({"P.mdb", "P.mdb.part"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"NewWithoutTheSchemaFileKeepsTheOpenProject",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         QFile::remove(t.tree.Schema());
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.New());
         EXPECT_EQ(t.state.DataName, QStringLiteral("P.mdb"));
         EXPECT_EQ(t.state.DataChanged, -1);
         EXPECT_EQ(LifeCycle::Cases(t.Tmp("TR_P.mdb")), L({"p0", "p1"}));
     },
     {schema_messages::FileMissing("%ROOT%/Vemlo/mas/bpldbtf.dat")},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP},
    {"NewFailingAfterThePromptLeavesNoProjectOpen",
     [](LifeCycle& t) {
         t.StartWithP();
         t.files.FailOn(Op::Copy, QStringLiteral("TR_新しいデータ"));
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.New());
         EXPECT_EQ(t.state.DataName, QString());
         EXPECT_EQ(t.state.DataNameNoExt, QString());
         EXPECT_EQ(t.state.DataFileName, QStringLiteral("TR_"));
         EXPECT_EQ(t.state.DataChanged, 0);
         EXPECT_EQ(t.Exit(), forms::vbYes);
     },
     {schema_messages::BuildFailed()},
     L({"P.mdb"}),
     {},
     kLadP},
    {"OpenAFileThatIsNoProjectKeepsTheOpenProject",
     [](LifeCycle& t) {
         t.StartWithP();
         t.Edit("p1");
         InstallTree::WriteFile(t.Other("junk.mdb"), "not a database");
         t.dialogs.PlanOpen(t.Other("junk.mdb"));
         t.boxes.Plan(forms::vbOK);
         EXPECT_FALSE(t.Open());
         EXPECT_EQ(t.state.DataName, QStringLiteral("P.mdb"));
         EXPECT_EQ(t.state.DataChanged, -1);
     },
     {msg::LoadFailed()},
     L({"P.mdb"}),
     L({"TR_P.mdb"}),
     kLadP,
     L({"P.mdb", "Q.mdb", "junk.mdb"})},
};

TEST_P(LifeCycle, Scenario)
{
    const Scenario& s = GetParam();
    s.run(*this);

    QStringList shown;
    for (const auto& box : boxes.Shown)
        shown << box.Text;
    QStringList expectedBoxes;
    for (const QString& text : s.boxes)
        expectedBoxes << QString(text).replace(QStringLiteral("%ROOT%"), tree.Root);
    EXPECT_EQ(shown, expectedBoxes);

    QStringList dat = InstallTree::Listing(tree.Dat());
    dat.removeAll(QStringLiteral("Lad.dat"));
    EXPECT_EQ(dat, s.dat);
    EXPECT_EQ(InstallTree::Listing(tree.Tmp()), s.tmp);
    EXPECT_EQ(InstallTree::Listing(Other()), s.other);
    EXPECT_EQ(LadText(), Placeholders(s.lad));
    EXPECT_EQ(QDir::currentPath(), tree.AppPath());
}

// The data name is the file name less ".mdb" in any case, whatever comes before it. It names the project in
// the last-project file, from which the next start finds the file again; opening the file gives it too.
class DataName : public LifeCycle {};

TEST_F(DataName, IsTheFileNameLessItsEnding)
{
    const struct {
        const char* typed;
        const char* file;
        const char* data;
    } cases[] = {
        {"x.MDB", "x.MDB", "x"},
        {"a.b", "a.b.mdb", "a.b"},
        {"a.b.mdb", "a.b.mdb", "a.b"},
        {"第一ビル.mdb", "第一ビル.mdb", "第一ビル"},
        {"第二ビル.Mdb", "第二ビル.Mdb", "第二ビル"},
    };
    StartWithP();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString data = QString::fromUtf8(c.data);
        dialogs.PlanSave(Third() + QLatin1Char('/') + QString::fromUtf8(c.typed));
        ASSERT_TRUE(SaveAs());
        EXPECT_EQ(state.DataName, QString::fromUtf8(c.file));
        EXPECT_EQ(state.Files.CurDataName, data);
        EXPECT_EQ(LadText(), QStringLiteral("\"%1\",\"%2\"\r\n").arg(data, Third()));
        EXPECT_EQ(Cases(Third() + QLatin1Char('/') + QString::fromUtf8(c.file)), L({"p0"}));

        ASSERT_EQ(Exit(), forms::vbYes);
        Start();
        EXPECT_EQ(state.DataNameNoExt, data) << "reopened at the next start";
        EXPECT_EQ(state.DataFolder, Third());
    }

    dialogs.PlanOpen(Third() + QStringLiteral("/x.MDB"));
    ASSERT_TRUE(Open());
    EXPECT_EQ(state.DataName, QStringLiteral("x.MDB"));
    EXPECT_EQ(state.DataNameNoExt, QStringLiteral("x"));
    EXPECT_EQ(LadText(), QStringLiteral("\"x\",\"%1\"\r\n").arg(Third()));
    EXPECT_EQ(InstallTree::Listing(Third()), QStringList({"a.b.mdb", "x.MDB", "第一ビル.mdb", "第二ビル.Mdb"}));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LifeCycle, testing::ValuesIn(kScenarios),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace lifecycle_test
