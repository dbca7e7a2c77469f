// formマスターメンテナンス: one master table of the master database in a grid, edited cell by cell through
// an editor box laid over the grid, with row commands, saving and cancelling. The public class shows it
// modally after writing the hand-over file that names the table and the database.
//
// The code is split by concern: set-up and grid initialisation (master_maintenance_setup.cpp), loading
// (…_load.cpp), layout (…_layout.cpp), editing and navigation (…_editing.cpp), row commands
// (…_rows.cpp), save and cancel (…_save.cpp).
#pragma once

#include "Dll_Helpers/outside_helpers.h"
#include "Dll_Utility/grid_key_navigation.h"
#include "Dll_Utility/master_grid_columns.h"
#include "platform/com/safe_array.h"
#include "platform/dao/database.h"
#include "platform/forms/message_boxes_service.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform::forms {
class CellGrid;
class UpDown;
}  // namespace platform::forms

namespace dravelin {

class OverlayTextBox;

// What the window needs from outside. Tests hand in fakes; a missing helper falls back to the shipped
// defaults (StandardConfirmCloseHelper, StandardGridKeySettingsHelper).
struct MaintenanceServices {
    platform::forms::MessageBoxes* Boxes = nullptr;
    // The folder "..\dat\trans.txt" is taken from; empty = the process's current folder.
    QString ProgramFolder;
    // The two outside helpers; by default created by their class identities.
    std::function<std::shared_ptr<ConfirmCloseHelper>()> NewConfirmCloseHelper;
    std::function<std::shared_ptr<GridKeySettingsHelper>()> NewGridKeySettingsHelper;
};

class MasterMaintenanceForm : public QDialog {
public:
    explicit MasterMaintenanceForm(MaintenanceServices services, QWidget* parent = nullptr);
    ~MasterMaintenanceForm() override;

    // Load, show, first activation, then the modal loop until the window unloads. A set-up that fails
    // is reported in a "警告" box and ends the call.
    void ShowModal();

    // ---- set-up (master_maintenance_setup.cpp)
    void Form_Load();
    void Form_Activate();
    void マスターデータの固定データ数を得る();
    void LoadClassList(std::int16_t kind);
    void List分類リスト共通_Click();
    void SetColumnDefinitions();
    void フレックスグリッド表示初期化本体();
    // Widens the columns to their texts (never below their set widths) and sizes the grid and window.
    void FitColumnsToContents();
    void SetGridWidth(int twips);
    void TopLimit入力制限領域灰色化(int top, int last);
    void SetFGSyoricyuuMode();
    void FGSyoricyuuModeKaijyo();
    void 有効ファイルデータ数(const QString& table, int classNo, std::int16_t& count);
    void 有効データ行数を得る(std::int16_t& count);
    void OpenMaintenanceTable(const QString& tableName);
    void CloseMaintenanceTable();

    // ---- loading (master_maintenance_load.cpp)
    void LoadMasterIntoGrid();

    // ---- layout (master_maintenance_layout.cpp)
    void LayoutControls();
    void ShowDataCount();
    // The pictures beside the grid for the kind (and, for 鋼材M, the class's section).
    void ShowMasterPictures();

    // ---- editing (master_maintenance_editing.cpp)
    void 入力値の確定処理(int col, int row);
    void 次の入力枠表示(int col, int row);
    void SelectText(QLineEdit& editor);
    void ShowComboEditor(QComboBox& editor);
    void MSFlexGrid1を最初の入力状態にする(int col, int row);
    // After a table or class is loaded: the grid shows its first row, and the box opens on the first free
    // row when that row is in view.
    void ShowFromTheFirstRow();
    void Text_dummy_KeyDown(int keyCode, int shift);
    // Keys reach the grid only while no box is open on it (its cell is out of view).
    void MSFlexGrid1_KeyDown(int& keyCode, int shift);
    void MSFlexGrid1_KeyPress(int& keyAscii);
    void TypeIntoTheBox(const QString& typed);
    void MSFlexGrid1_MouseDown();
    void MSFlexGrid1_Scroll();
    void UpDown1_Change();

    // ---- row commands (master_maintenance_rows.cpp)
    void menu1行クリア_Click();
    void menu以下クリア_Click();
    void menu全クリア_Click();
    void menu10行追加_Click();
    void menu20行追加_Click();
    void menu削除有効行P5行_Click();
    void menu削除有効行P10行_Click();
    void DeleteRowsFrom(int r);
    void ShrinkToValidRows(int n);
    void WarnNoDataInRow();

    // ---- save and cancel (master_maintenance_save.cpp)
    void Cmd_登録_Click();
    // Reads the rows a save would write; false, after telling the user, when it must not go on.
    bool RowsReadyToSave();
    void Cmdキャンセル_Click();

    // ---- controls, named as the window names them
    platform::forms::CellGrid* MSFlexGrid1 = nullptr;
    QListWidget* List分類リスト共通 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* DataSuu = nullptr;
    platform::forms::UpDown* UpDown1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Cmd_登録 = nullptr;
    QPushButton* Cmdキャンセル = nullptr;
    OverlayTextBox* Text_dummy0 = nullptr;
    OverlayTextBox* Text_dummy1 = nullptr;
    QComboBox* Combo_dummy0 = nullptr;
    QComboBox* Combo_dummy1 = nullptr;
    QAction* menu登録 = nullptr;
    QAction* menuキャンセル = nullptr;
    QAction* menu1行クリア = nullptr;
    QAction* menu以下クリア = nullptr;
    QAction* menu全クリア = nullptr;
    QAction* menu10行追加 = nullptr;
    QAction* menu20行追加 = nullptr;
    QAction* menu削除有効行P5行 = nullptr;
    QAction* menu削除有効行P10行 = nullptr;

    // ---- window state
    std::int16_t MasterKind = 0;
    std::int16_t CurrentClass = 1;
    QString MasterDir;
    QString MasterFileName;
    QString MasterPath;
    platform::com::SafeArray<QString> MasterTableName{{0, 20}};
    platform::com::SafeArray<QString> MasterDisplayName{{0, 20}};
    platform::com::SafeArray<QString> 鋼材項目名{{1, 20}, {1, 7}};
    platform::com::SafeArray<std::int16_t> pFGColn{{1, 20}};
    platform::com::SafeArray<QString> 鋼材分類dat{{1, 20}, {1, 3}};
    QList<std::int16_t> ClassNoList;    // the class list's class numbers, in list order
    QStringList ClassSymbolList;        // 鋼材M: the classes' designation prefixes, in list order
    std::int16_t ClassListReady = -1;   // 0 while the list is being filled
    QList<MasterColumn> MasterColumns;  // columns 1 .. LastColumn - 2 of the current kind and class
    QStringList MasterColName;          // by grid column, 0 .. LastColumn
    QList<int> MasterColAlign;
    QList<int> MasterColWidth;
    std::int16_t LastColumn = 0;
    std::int16_t GridCols = 0;
    std::int16_t FirstEditColumn = 1;
    std::int16_t LastEditColumn = 0;
    std::int16_t TopLimit = 1;
    std::int16_t ExtraRows = 0;
    std::int16_t RowCount = 0;
    std::int16_t GridRows = 0;
    std::int16_t FileDataCount = 0;
    std::int16_t VisibleGridRows = 16;
    std::int16_t GridRowHeight = 300;
    std::int16_t GridWidth = 0;
    std::int16_t GridRight = 0;
    std::int16_t GridBottom = 0;
    std::int16_t GridScrollBars = 0;
    std::int16_t ConfirmOnCancel = 0;
    GridKeySettings KeySettings;
    QList<int> ColumnKinds;  // 1 marks a column edited with a list editor; no master has one
    std::int16_t CurCol = -1;
    std::int16_t CurRow = -1;
    std::int16_t NextCol = -1;
    std::int16_t NextRow = -1;
    std::int16_t KeyMoved = 0;
    std::int16_t TextTwin = 0;
    std::int16_t ListTwin = 1;
    std::int16_t ValidRows = 0;

    // Shipped rows by kind and class (class 0 for the unclassified masters), and the 区分CD column.
    std::int16_t FixedRowCount(int kind, int classNo) const;
    std::int16_t FixedFlagColumn(int kind, int classNo) const;
    // The class whose columns the grid is built for (0 for the unclassified masters, 1 for 建築物の部分M).
    int ColumnClass() const;

    // The window's size as the layout sets it, in twips, frame and menu bar included.
    int FormWidth() const { return m_formWidth; }
    int FormHeight() const { return m_formHeight; }
    void SetFormSize(int width, int height);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // What an input method types on the grid goes into the box, as a typed key does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void ConnectEvents();
    void EnsureHelpers();
    void Unload();
    // Runs an event handler; a failure is shown in a "警告" box and the window goes on.
    void Guarded(const std::function<void()>& handler);
    void ReportSetUpFailure(const std::exception& error);
    OverlayTextBox& CurrentTextEditor() const;
    QComboBox& CurrentListEditor() const;
    bool IsListColumn(int col) const;
    void ClearStaleDesignation(int col, int row, const QString& before);
    void WriteRecordIntoRow(int row);
    void SwapRows(int a, int b);
    // Rows from .. from + count - 1 (but skipRow), columns 1 .. columns.
    QList<QStringList> GridToArray(int from, int count, int skipRow, int columns);
    void ClearGridCells(int from, int to, int columns);
    void ArrayToGrid(int from, const QList<QStringList>& rows, int columns);
    // The filled rows (column 1 not empty) next to row r, up and down, and the last filled row of the
    // grid (0 when none).
    int FirstRowOfBlock(int r) const;
    int LastRowOfBlock(int r) const;
    int LastFilledRow() const;
    int DataColumns() const;
    void SaveRow(int r, platform::dao::Recordset& rs);

    MaintenanceServices m_services;
    QString m_programFolder;
    QWidget* m_area = nullptr;  // the controls' area below the menu bar
    int m_formWidth = 0;
    int m_formHeight = 0;
    bool m_unloaded = false;
    std::shared_ptr<ConfirmCloseHelper> m_confirmClose;
    std::shared_ptr<GridKeySettingsHelper> m_keySettings;
    std::map<std::pair<int, int>, std::int16_t> m_fixedRowCount;
    std::map<std::pair<int, int>, std::int16_t> m_fixedFlagColumn;
    int m_columnsClass = 0;  // CurrentClass when the columns were last defined
    platform::dao::Database m_db;
    platform::dao::Recordset m_rs;
};

using formマスターメンテナンス = MasterMaintenanceForm;

}  // namespace dravelin
