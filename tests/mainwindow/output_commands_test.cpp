// The outputs, the collapse-mechanism option, and the window's frame: caption, menus, status bar.
#include "main_window_fixture.h"

#include "platform/dao/database.h"
#include "platform/forms/status_bar_panels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

using namespace testsupport;
namespace forms = platform::forms;
using forms::vbExclamation;
using forms::vbOK;
using forms::vbOKOnly;

const QString kNoCases = QStringLiteral("処理対象となるデータが有りません。　　\r\n「簡易出力」を中止します。");

TEST_F(MainWindowTest, BothOutputsRefuseAnEmptyCaseTable)
{
    Start();
    CreateProject();
    for (QAction* output : {window->menu簡易出力, window->menu設計結果出力}) {
        boxes.Shown.clear();
        boxes.Plan(vbOK);
        output->trigger();
        ASSERT_EQ(boxes.Shown.size(), 1);
        EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
        EXPECT_EQ(boxes.Shown[0].Text, kNoCases);
        EXPECT_EQ(boxes.Shown[0].Buttons, vbOKOnly | vbExclamation);
    }
    EXPECT_TRUE(windows.Shown.isEmpty());
}

struct OutputCase {
    const char* name;
    bool design;         // the design-result output, else the simple output
    bool confirmShear;   // the answer of the shear-check options
    QStringList opened;  // windows opened, in order
    std::int16_t kind;   // OutputKind seen by the report window
};

class OutputTest : public MainWindowTest, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(OutputTest, WritesTheGridHidesTheWindowAndOpensTheReport)
{
    const OutputCase& c = GetParam();
    Start();
    CreateProject();
    CommitCases({QStringLiteral("first"), QStringLiteral("second")});
    tree.Write(QStringLiteral("Quorvel/tmp/3.pct"), "old page");
    windows.ConfirmShearCheck = c.confirmShear;
    // The full report leaves the last case's pattern behind.
    windows.DuringReport = [](quorvel::ProgramState& s) { s.ColumnType = 3; };
    const int chosenPattern = window->Panel->ChosenPattern();

    (c.design ? window->menu設計結果出力 : window->menu簡易出力)->trigger();

    QStringList opened;
    for (const auto& shown : windows.Shown) {
        opened << shown.Window;
        EXPECT_FALSE(shown.MainWindowVisible)
            << "the main window hides while " << shown.Window.toStdString() << " is open";
        EXPECT_EQ(shown.CaseCountSeen, 2);
        EXPECT_EQ(shown.FirstRemarkSeen, QStringLiteral("first")) << "the report reads the grid through GridControl";
    }
    EXPECT_EQ(opened, c.opened);
    if (opened.contains(QStringLiteral("Form表示"))) {
        EXPECT_EQ(windows.Shown.last().OutputKind, c.kind);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state.ColumnType, chosenPattern);
    EXPECT_EQ(state.GridControl, nullptr);
    EXPECT_FALSE(tree.IsFile(QStringLiteral("Quorvel/tmp/3.pct")));
    EXPECT_EQ(StoredCases(WorkingCopy()), QStringList({"1:1:first", "2:2:second"}));
    EXPECT_EQ(state.DataChanged, -1) << "the project file still lacks the cases";
    EXPECT_TRUE(boxes.Shown.size() == 2) << "no box of the output's own";
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputTest,
    ::testing::Values(OutputCase{"Simple", false, true, {QStringLiteral("Form表示")}, 1},
                      OutputCase{
                          "Design", true, true, {QStringLiteral("formせん断検討"), QStringLiteral("Form表示")}, 2},
                      OutputCase{"DesignCancelled", true, false, {QStringLiteral("formせん断検討")}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MainWindowTest, CollapseOptionWritesTheHeaderRecordAndMarksTheProjectModified)
{
    Start();
    CreateProject();
    ASSERT_EQ(state.CollapseOutput, 1);
    const auto stored = [this] {
        auto db = platform::dao::Database::Open(WorkingCopy());
        auto rs = db.OpenRecordset(QStringLiteral("基本データ"));
        return rs.Value(QStringLiteral("崩壊時印刷")).toInt();
    };

    window->SyuturyokuSinai->trigger();
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(state.CollapseOutput, 0);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_FALSE(window->SyuturyokuSuru->isChecked());
    EXPECT_TRUE(window->SyuturyokuSinai->isChecked());
    EXPECT_EQ(window->Panel->Lbl崩壊メカ時->text(), QStringLiteral("崩壊メカニズム時の結果を出力しない"));

    // Choosing what is stored already changes nothing.
    state.DataChanged = 0;
    window->SyuturyokuSinai->trigger();
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_TRUE(window->SyuturyokuSinai->isChecked());

    window->SyuturyokuSuru->trigger();
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_TRUE(window->SyuturyokuSuru->isChecked());
    EXPECT_FALSE(window->SyuturyokuSinai->isChecked());
    EXPECT_EQ(window->Panel->Lbl崩壊メカ時->text(), QStringLiteral("崩壊メカニズム時の結果を出力する"));
}

TEST_F(MainWindowTest, FrameHasItsCaptionMenusAndStatusBar)
{
    Start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvel Ver.3.13"));

    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"ファイル(&F)", "編集(&E)", "工事名入力・他", "計算実行・結果出力", "その他(&H)"}));

    struct Item {
        QAction* action;
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const QList<Item> items{
        {window->menu新規データの作成, "menu新規データの作成", "新規データの作成", "Ctrl+N"},
        {window->menu開く, "menu開く", "開く", "Ctrl+O"},
        {window->menu上書き保存, "menu上書き保存", "上書き保存", "Ctrl+S"},
        {window->menu名前を付けて保存, "menu名前を付けて保存", "名前を付けて保存", "Ctrl+A"},
        {window->menuQuorvel終了, "menuQuorvel終了", "Quorvelの終了", "Ctrl+Q"},
        {window->menu1行クリア, "menu1行クリア", "1行削除", ""},
        {window->menu以下クリア, "menu以下クリア", "以下削除", ""},
        {window->menu全クリア, "menu全クリア", "全削除", ""},
        {window->menu10行追加, "menu10行追加", "現在+10行追加", ""},
        {window->menu20行追加, "menu20行追加", "現在+20行追加", ""},
        {window->menu削除有効行P5行, "menu削除有効行P5行", "有効行+5行に削除", ""},
        {window->menu削除有効行P10行, "menu削除有効行P10行", "有効行+10行に削除", ""},
        {window->menuキャンセル時の動作, "menuキャンセル時の動作", "キャンセル時のメッセージ", ""},
        {window->menu工事名, "menu工事名", "工事名の入力", ""},
        {window->SyuturyokuSuru, "SyuturyokuSuru", "出力する", ""},
        {window->SyuturyokuSinai, "SyuturyokuSinai", "出力しない", ""},
        {window->menu簡易出力, "menu簡易出力", "柱脚の回転剛性のみ計算→簡易出力", ""},
        {window->menu設計結果出力, "menu設計結果出力", "計算実行→結果出力", ""},
        {window->menuMorventサポートページ, "menuMorventサポートページ", "Vemlo サポートページ", ""},
        {window->menuバージョン情報, "menuバージョン情報", "バージョン情報", ""},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(item.action->objectName(), QString::fromUtf8(item.name));
        EXPECT_EQ(item.action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(item.action->shortcut().toString(), QString::fromUtf8(item.shortcut));
        EXPECT_TRUE(item.action->isVisible());
        EXPECT_TRUE(item.action->isEnabled());
    }
    EXPECT_FALSE(window->menu目次->isVisible());
    EXPECT_FALSE(window->menu目次Separator->isVisible());
    EXPECT_TRUE(window->SyuturyokuSuru->isChecked());

    // A box keeps Ctrl+A for selecting its text; here the menu's shortcut wins.
    QKeyEvent ctrlA(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(window->Panel->TextNo, &ctrlA);
    EXPECT_FALSE(ctrlA.isAccepted());
    QKeyEvent plainA(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(window->Panel->TextNo, &plainA);
    EXPECT_TRUE(plainA.isAccepted()) << "typing stays with the box";

    auto& bar = *window->StatusBar1;
    ASSERT_EQ(bar.PanelCount(), 5);
    EXPECT_EQ(bar.PanelText(4), QStringLiteral("rev. 080317"));
    EXPECT_EQ(bar.PanelText(5), QStringLiteral("終了"));
    for (int panel = 1; panel <= 3; ++panel)
        EXPECT_FALSE(bar.PanelText(panel).isEmpty());
}

TEST_F(MainWindowTest, OwnModalWindowsAreFollowedByAnActivation)
{
    Start();
    CreateProject();
    CommitCases({QStringLiteral("A")});
    window->Panel->TextNo->setText(QStringLiteral("9"));
    window->menuバージョン情報->trigger();
    window->menuMorventサポートページ->trigger();
    window->menu工事名->trigger();
    EXPECT_EQ(windows.Shown.size(), 3);
    EXPECT_EQ(window->Panel->TextNo->text(), QStringLiteral(" 2")) << "activation shows the next case number";

    boxes.Plan(vbOK);
    window->menuキャンセル時の動作->trigger();
    EXPECT_EQ(boxes.Shown.last().Text,
              QStringLiteral("Quorvelプログラムでは、この<キャンセル時のメッセージ>機能は使用されていません"));
    EXPECT_EQ(boxes.Shown.last().Title, QStringLiteral("Quorvel"));
    EXPECT_EQ(boxes.Shown.last().Buttons, vbOKOnly | forms::vbInformation);
}

}  // namespace
