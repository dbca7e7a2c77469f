// The main window formメイン: menus, status bar, the input panel, the case grid bound to the case table of
// the working copy, the project-file commands, the exit paths and both outputs.
//
// Start-up shows it with ShowModal, which returns when the window has been unloaded. The window's
// "activation" (Form_Activate) runs at the first show and again after each of the program's own modal
// windows has closed; it is never tied to the window system's activate event, which also fires after
// every message box.
#pragma once

#include "prg/calc/case_table_grid.h"
#include "prg/main/case_grid_columns.h"
#include "prg/main/case_grid_view.h"
#include "prg/main/flex_grid_control.h"
#include "prg/startup/project_files.h"
#include "prg/state/program_state.h"

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QEventLoop;
class QLineEdit;
class QMenu;

namespace platform::forms {
class CellGrid;
class StatusBarPanels;
class UpDown;
}  // namespace platform::forms

namespace quorvel {

class InputPanel;
class WindowLauncher;

struct MainWindowServices {
    ProjectFileServices Project;  // message boxes, files and file dialogs (also used by the window)
    WindowLauncher& Windows;
};

class MainWindow : public QMainWindow {
public:
    MainWindow(ProgramState& state, MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window and runs its first activation, then returns.
    void ShowFirstTime();
    // Shows the window and returns once it has been unloaded (by the exit command or the close box).
    void ShowModal();
    bool IsUnloaded() const { return m_unloaded; }

    // Activation: one-time set-up on the first call, then the collapse items, the next case number and the
    // mode display; the first call also reopens the last project.
    void Form_Activate();

    // Menu commands.
    void menu新規データの作成_Click();
    void menu開く_Click();
    void menu上書き保存_Click();
    void menu名前を付けて保存_Click();
    // The exit command: 6 or 7 when the program ends, 2 when it keeps running.
    int menuQuorvel終了_Click();
    void menuキャンセル時の動作_Click();
    void menu工事名_Click();
    void SyuturyokuSuru_Click();
    void SyuturyokuSinai_Click();
    void menu簡易出力_Click();
    void menu設計結果出力_Click();
    void menuMorventサポートページ_Click();
    void menuバージョン情報_Click();
    // Row commands of the edit menu and the row-move spinner (main_row_commands.cpp).
    void menu1行クリア_Click();
    void menu以下クリア_Click();
    void menu全クリア_Click();
    void menu10行追加_Click();
    void menu20行追加_Click();
    void menu削除有効行P5行_Click();
    void menu削除有効行P10行_Click();
    void UpDown1_Change();
    // A click on a status-bar panel; only "終了" reacts.
    void StatusBar1_PanelClick(int index, const QString& text);

    // Writes the grid to the working copy's case table while DataChanged = -1 (DataChanged keeps its value).
    // False, after a "警告" box, when it could not be written; the caller then stops.
    bool FlushPendingEdits();
    // -1 when there are cases, else 0 after the "警告" box.
    std::int16_t CheckCasesExist();
    void StoreCollapsePrintFlag();

    // Case grid.
    void SetupCaseGrid();
    void SetGridColumnFormat(int col, int width, const QString& align);
    void ResizeCaseGrid();
    // Sets GridRows (at most the 16-bit limit), applies it to the grid and refreshes the count label.
    void SetGridRows(int rows);
    void ResetInputFields();

    // Runs a command; an exception it throws is shown in a "警告" box and the program keeps running.
    void Guarded(const std::function<void()>& command);

    // Menu items (objectName = the item's name).
    QAction* menu新規データの作成 = nullptr;
    QAction* menu開く = nullptr;
    QAction* menu上書き保存 = nullptr;
    QAction* menu名前を付けて保存 = nullptr;
    QAction* menuQuorvel終了 = nullptr;
    QAction* menu1行クリア = nullptr;
    QAction* menu以下クリア = nullptr;
    QAction* menu全クリア = nullptr;
    QAction* menu10行追加 = nullptr;
    QAction* menu20行追加 = nullptr;
    QAction* menu削除有効行P5行 = nullptr;
    QAction* menu削除有効行P10行 = nullptr;
    QAction* menuキャンセル時の動作 = nullptr;
    QAction* menu工事名 = nullptr;
    QAction* SyuturyokuSuru = nullptr;
    QAction* SyuturyokuSinai = nullptr;
    QAction* menu簡易出力 = nullptr;
    QAction* menu設計結果出力 = nullptr;
    QAction* menu目次 = nullptr;
    QAction* menu目次Separator = nullptr;
    QAction* menuMorventサポートページ = nullptr;
    QAction* menuバージョン情報 = nullptr;

    platform::forms::StatusBarPanels* StatusBar1 = nullptr;
    InputPanel* Panel = nullptr;
    platform::forms::CellGrid* MSFlexGrid1 = nullptr;
    platform::forms::UpDown* UpDown1 = nullptr;
    QLineEdit* Text1 = nullptr;  // the spinner's buddy: direction of the last click

    // Window-level state (flags -1 / 0).
    std::int16_t SetupPending = -1;     // the one-time set-up has not run yet
    std::int16_t AutoOpenPending = -1;  // the first activation still has to reopen the last project
    std::int16_t PanelReady = 0;        // 0 while an activation or a page change is in progress
    std::int16_t GridRows = 50;
    std::int16_t VisibleGridRows = 10;
    GridWidths GridColWidth{};
    GridAligns GridColAlign{};
    QString mターゲットテーブル名;
    std::int16_t TopLimit = 1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void BuildMenus();
    void BuildStatusBar();
    void BuildCentralArea();
    void InstallShortcutPriority();
    QAction* AddItem(QMenu& menu, const QString& caption, const QString& name, const QKeySequence& shortcut,
                     std::function<void()> handler);

    void OpenCommand();
    void ShowOutput(std::int16_t outputKind);
    bool StartOutput();
    void SetCollapseOutput(std::int16_t value);
    void CheckCollapseItems();
    void Unload();
    void DeletePageImages();
    void LoadCaseTable();
    void SaveCaseTable();
    void ClearCases();
    bool ProjectIsOpen() const;
    bool RefuseWithoutProject();
    bool ConfirmDropUnfiledCases(const QString& command);
    // Cases typed before any project exists, not yet filed anywhere.
    bool HasUnfiledCases() const;
    // Exit's save question for unfiled cases; on Yes they are filed in a project the user names.
    int ConfirmSaveUnfiledCases();
    bool FileUnfiledCases();
    // After a save as: the working copy's name and the data name follow the new file, and nothing is unsaved.
    void TakeSavedAsNames();
    // The "確認" question before removing cases: true on Yes.
    bool AskBeforeRemoving(const QString& question);
    // After a removal: CaseCount, DataChanged = -1, the labels, a new case and the focus in TextNo.
    void CasesRemoved(int caseCount);
    // After rows a and b swapped places: a case number in the panel that named one of them names the other.
    void FollowSwappedCases(int a, int b);
    QString WorkingCopyPath() const;
    void Warn(const QString& text);

    ProgramState& m_state;
    MainWindowServices m_services;
    実行データ管理 m_projectFiles;
    FlexGridControlModule m_flexGrid;
    std::unique_ptr<CaseGridOnCellGrid> m_gridView;
    QObject* m_shortcutPriority = nullptr;
    QEventLoop* m_loop = nullptr;
    bool m_unloaded = false;
    bool m_inCloseEvent = false;
};

using formメイン = MainWindow;

}  // namespace quorvel
