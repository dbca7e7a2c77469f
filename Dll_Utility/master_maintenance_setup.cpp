// Set-up of the maintenance window: the hand-over file, the table names and steel catalogue from a private
// instance of the public class, the shipped-row counts, the class list, the column table of the kind and
// the grid's initialisation, greying and freezing, and the window's own database access.
#include "Dll_Utility/master_maintenance_form.h"

#include "Dll_Utility/hand_over_file.h"
#include "Dll_Utility/master_file_manager.h"
#include "Dll_Utility/overlay_text_box.h"
#include "platform/com/com_error.h"
#include "platform/files/file_ops.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/twips.h"
#include "platform/forms/vb_colors.h"

#include <QDir>
#include <QListWidget>

namespace dravelin {

using namespace platform::forms;

namespace {

const std::int32_t kReadOnlyColor = RGB(240, 240, 230);
constexpr int kSpareRows = 30;
constexpr int kMaxGridWidth = 11625;
// Twips the grid adds to its columns: its frame, and the vertical scroll bar.
constexpr int kGridFrame = 80;
constexpr int kScrollBarWidth = 270;

const char* const kDisplayNames[] = {"積載荷重マスター", "取引先マスター",       "継手マスター",
                                     "ピン仕口マスター", "剛仕口マスター",       "鋼材分類マスター",
                                     "鋼材マスター",     "建築物の部分マスター", "固定荷重マスター"};

int RecordCountOf(platform::dao::Recordset& rs)
{
    if (rs.Bof() && rs.Eof())
        return 0;
    rs.MoveLast();
    return rs.RecordCount();
}

}  // namespace

std::int16_t MasterMaintenanceForm::FixedRowCount(int kind, int classNo) const
{
    const auto found = m_fixedRowCount.find({kind, classNo});
    return found == m_fixedRowCount.end() ? 0 : found->second;
}

std::int16_t MasterMaintenanceForm::FixedFlagColumn(int kind, int classNo) const
{
    const auto found = m_fixedFlagColumn.find({kind, classNo});
    return found == m_fixedFlagColumn.end() ? 0 : found->second;
}

int MasterMaintenanceForm::ColumnClass() const { return IsClassified(MasterKind) ? CurrentClass : 0; }

void MasterMaintenanceForm::Form_Load()
{
    m_programFolder = m_services.ProgramFolder.isEmpty() ? QDir::currentPath() : m_services.ProgramFolder;
    platform::files::DiskFileOps files;
    const HandOver handOver = ReadHandOverFile(files, m_programFolder);
    // A kind the window has no columns for would show an empty grid that saves nothing: refuse it.
    if (!IsMasterKind(handOver.Kind))
        platform::com::Raise(platform::com::rt::SubscriptOutOfRange, QStringLiteral("Dravelin"),
                             QStringLiteral("kind %1").arg(handOver.Kind));
    MasterKind = handOver.Kind;
    MasterDir = handOver.MasDir;
    MasterFileName = handOver.MasName;
    MasterPath = ResolveMasterPath(m_programFolder, MasterDir, MasterFileName);
    GridRowHeight = 300;
    ExtraRows = 0;
    VisibleGridRows = 16;
    CurrentClass = 1;
}

void MasterMaintenanceForm::Form_Activate()
{
    for (int k = 1; k <= kind::Count; ++k)
        MasterDisplayName(k) = QString::fromUtf8(kDisplayNames[k - 1]);

    EnsureHelpers();
    m_confirmClose->GetConfirmOnCancel(ConfirmOnCancel);
    QVariant unused;
    m_keySettings->GetGridKeySettings(KeySettings.LeftAtFirstColumnMode, KeySettings.EnterAtLastColumnMode,
                                      KeySettings.WrapAtTop, KeySettings.WrapAtBottom, KeySettings.ResetColumnOnWrap,
                                      unused);

    ComponentServices classServices;
    classServices.Boxes = m_services.Boxes;
    classServices.ProgramFolder = m_programFolder;
    dllマスターファイル管理 masters(classServices);
    masters.SetMasterFileName(MasterTableName);
    masters.SetMasterValue(鋼材項目名, pFGColn, 鋼材分類dat);

    マスターデータの固定データ数を得る();
    MSFlexGrid1->Clear();
    SetColumnDefinitions();
    LayoutControls();

    setWindowTitle(MasterDisplayName(MasterKind));

    if (IsClassified(MasterKind)) {
        LoadClassList(MasterKind);
        // The list may have chosen another class than the columns were built for.
        if (m_columnsClass != CurrentClass)
            SetColumnDefinitions();
    }

    LoadMasterIntoGrid();
    FitColumnsToContents();
    // Centred at the size the loaded rows gave it.
    move(TwipsScale::Of(*this).PixelsX((ScreenWidthTwips() - FormWidth()) / 2),
         TwipsScale::Of(*this).PixelsY((ScreenHeightTwips() - FormHeight()) / 2));
    有効データ行数を得る(ValidRows);
    ShowDataCount();
    ShowFromTheFirstRow();
}

void MasterMaintenanceForm::マスターデータの固定データ数を得る()
{
    for (int k = 1; k <= 20; ++k) {
        const QString table = MasterTableName(k);
        if (table.isEmpty())
            continue;
        OpenMaintenanceTable(table);
        if (IsClassified(k)) {
            CloseMaintenanceTable();
            OpenMaintenanceTable(MasterTableName(k - 1));
            const int classes = RecordCountOf(m_rs);
            CloseMaintenanceTable();
            OpenMaintenanceTable(table);
            for (int c = 1; c <= classes; ++c) {
                m_rs.SetFilter(QStringLiteral("分類CD =%1 And 区分CD = 99").arg(c));
                platform::dao::Recordset fixed = m_rs.OpenRecordset();
                if (const int count = RecordCountOf(fixed); count > 0)
                    m_fixedRowCount[{k, c}] = static_cast<std::int16_t>(count);
            }
        } else {
            m_rs.SetFilter(QStringLiteral("区分CD = 99"));
            m_rs = m_rs.OpenRecordset();
            if (const int count = RecordCountOf(m_rs); count > 0)
                m_fixedRowCount[{k, 0}] = static_cast<std::int16_t>(count);
        }
        CloseMaintenanceTable();
    }
}

void MasterMaintenanceForm::LoadClassList(std::int16_t kind)
{
    OpenMaintenanceTable(MasterTableName(kind - 1));
    if (m_rs.Bof() && m_rs.Eof()) {
        FileDataCount = 0;
        m_services.Boxes->MsgBox(MasterDisplayName(kind) + QStringLiteral("にデータがありません"),
                                 vbOKOnly + vbExclamation, QStringLiteral("警告"));
        CloseMaintenanceTable();
        return;
    }
    const int n = RecordCountOf(m_rs);
    FileDataCount = static_cast<std::int16_t>(n);
    ClassNoList.clear();
    ClassSymbolList.clear();
    List分類リスト共通->clear();
    m_rs.MoveFirst();
    int current = 0;
    for (int g = 1; g <= n; ++g) {
        const std::int16_t no = static_cast<std::int16_t>(m_rs.Value(QStringLiteral("No")).toInt());
        ClassNoList.append(no);
        QString name;
        if (kind == kind::SteelSections) {
            ClassSymbolList.append(m_rs.Value(QStringLiteral("記号")).toString());
            name = m_rs.Value(QStringLiteral("分類名")).toString();
        } else {
            name = m_rs.Value(QStringLiteral("部分名称")).toString();
        }
        if (no == CurrentClass)
            current = g - 1;
        List分類リスト共通->addItem(QStringLiteral("00%1").arg(no).right(2) + QStringLiteral("： ") + name);
        m_rs.MoveNext();
    }
    // Selecting while not ready only takes the class; a re-run keeps the class the user was on.
    ClassListReady = 0;
    List分類リスト共通->setCurrentRow(current);
    ClassListReady = -1;
    CloseMaintenanceTable();
}

void MasterMaintenanceForm::List分類リスト共通_Click()
{
    入力値の確定処理(CurCol, CurRow);
    const int index = List分類リスト共通->currentRow();
    if (index < 0 || index >= ClassNoList.size())
        return;  // the list is being emptied
    CurrentClass = ClassNoList.at(index);
    if (ClassListReady == 0)
        return;
    SetColumnDefinitions();
    ShowMasterPictures();
    LoadMasterIntoGrid();
    FitColumnsToContents();
    有効データ行数を得る(ValidRows);
    ShowDataCount();
    ShowFromTheFirstRow();
}

void MasterMaintenanceForm::SetColumnDefinitions()
{
    CurCol = 0;
    CurRow = 0;
    if (!IsClassified(MasterKind))
        CurrentClass = MasterKind == kind::BuildingParts ? 1 : 0;
    const int classNo = ColumnClass();
    m_columnsClass = CurrentClass;

    MasterColumns = MasterDataColumns(MasterKind, CurrentClass);
    MasterColName = {QString()};
    MasterColAlign = {4};
    MasterColWidth = {kRowHeaderWidth};
    LastEditColumn = 0;
    for (const MasterColumn& column : MasterColumns) {
        MasterColName.append(column.Name);
        MasterColAlign.append(column.Align);
        MasterColWidth.append(column.Width);
        if (column.Editable)
            LastEditColumn = static_cast<std::int16_t>(MasterColName.size() - 1);
    }
    m_fixedFlagColumn[{MasterKind, classNo}] = static_cast<std::int16_t>(MasterColName.size());
    for (const QString& hidden : {kFlagColumnName, kOrderColumnName}) {
        MasterColName.append(hidden);
        MasterColAlign.append(4);
        MasterColWidth.append(0);
    }
    LastColumn = static_cast<std::int16_t>(MasterColName.size() - 1);
    FirstEditColumn = 1;
    TopLimit = static_cast<std::int16_t>(FixedRowCount(MasterKind, classNo) + 1);

    ColumnKinds.clear();
    フレックスグリッド表示初期化本体();
}

void MasterMaintenanceForm::フレックスグリッド表示初期化本体()
{
    GridCols = static_cast<std::int16_t>(LastColumn + 1);
    std::int16_t stored = 0;
    有効ファイルデータ数(MasterTableName(MasterKind), CurrentClass, stored);
    const int rows = stored + kSpareRows + ExtraRows;
    if (rows > 32767)
        platform::com::Raise(platform::com::rt::Overflow, QStringLiteral("Dravelin"), MasterTableName(MasterKind));

    // Headings for the shown columns only, so that the format string neither adds nor drops a column.
    QString heading;
    for (int i = 1; i <= LastColumn; ++i)
        heading += QLatin1Char('|') + (i <= MasterColumns.size() ? MasterColName.at(i) : QString());
    QString labels = QStringLiteral(";");
    for (int r = 1; r < rows; ++r)
        labels += QLatin1Char('|') + QString::number(r);

    SetFGSyoricyuuMode();
    MSFlexGrid1->Clear();
    MSFlexGrid1->SetRows(rows);
    MSFlexGrid1->SetCols(GridCols);
    MSFlexGrid1->SetFormatString(heading);
    MSFlexGrid1->SetFormatString(labels);
    int width = 0;
    for (int c = 0; c <= LastColumn; ++c) {
        MSFlexGrid1->SetColWidth(c, MasterColWidth.at(c));
        MSFlexGrid1->SetColAlignment(c, MasterColAlign.at(c));
        width += MasterColWidth.at(c);
    }
    width += kGridFrame + kScrollBarWidth;
    for (int r = 0; r < rows; ++r)
        MSFlexGrid1->SetRowHeight(r, GridRowHeight);
    SetTwipsHeight(*MSFlexGrid1, (VisibleGridRows + 1) * GridRowHeight + 110);

    FGSyoricyuuModeKaijyo();
    TopLimit入力制限領域灰色化(TopLimit, LastColumn);
    SetFGSyoricyuuMode();
    // Columns outside the editable range are grey on the editable rows too.
    for (int r = TopLimit; r < rows; ++r) {
        for (int c = 1; c < FirstEditColumn; ++c)
            MSFlexGrid1->SetCellBackColorAt(r, c, kReadOnlyColor);
        for (int c = LastEditColumn + 1; c <= LastColumn; ++c)
            MSFlexGrid1->SetCellBackColorAt(r, c, kReadOnlyColor);
    }
    FGSyoricyuuModeKaijyo();

    SetGridWidth(width);

    FileDataCount = stored;
    RowCount = static_cast<std::int16_t>(rows);
    GridRows = static_cast<std::int16_t>(rows);
    GridBottom = static_cast<std::int16_t>(TwipsTop(*MSFlexGrid1) + TwipsHeight(*MSFlexGrid1));
}

// A grid wider than the window may be scrolls both ways.
void MasterMaintenanceForm::SetGridWidth(int twips)
{
    if (twips > kMaxGridWidth) {
        twips = kMaxGridWidth;
        MSFlexGrid1->SetScrollBars(kScrollBoth);
    } else {
        MSFlexGrid1->SetScrollBars(kScrollVertical);
    }
    SetTwipsWidth(*MSFlexGrid1, twips);
    GridWidth = static_cast<std::int16_t>(twips);
    GridRight = static_cast<std::int16_t>(TwipsLeft(*MSFlexGrid1) + TwipsWidth(*MSFlexGrid1));
}

void MasterMaintenanceForm::FitColumnsToContents()
{
    int width = 0;
    for (int c = 0; c <= LastColumn; ++c) {
        // Hidden columns stay hidden.
        const int set = MasterColWidth.at(c);
        const int fitted = set > 0 ? std::max(set, MSFlexGrid1->ContentWidth(c)) : 0;
        MSFlexGrid1->SetColWidth(c, fitted);
        width += fitted;
    }
    SetGridWidth(width + kGridFrame + kScrollBarWidth);
    // The window follows the grid, narrower as well as wider than the class before.
    LayoutControls();
}

void MasterMaintenanceForm::TopLimit入力制限領域灰色化(int top, int last)
{
    if (top <= 1)
        return;
    SetFGSyoricyuuMode();
    for (int r = 1; r < top && r < MSFlexGrid1->Rows(); ++r)
        for (int c = 1; c <= last; ++c)
            MSFlexGrid1->SetCellBackColorAt(r, c, kReadOnlyColor);
    FGSyoricyuuModeKaijyo();
}

void MasterMaintenanceForm::SetFGSyoricyuuMode()
{
    GridScrollBars = static_cast<std::int16_t>(MSFlexGrid1->ScrollBars());
    MSFlexGrid1->SetScrollBars(kScrollNone);
    MSFlexGrid1->setVisible(false);
}

void MasterMaintenanceForm::FGSyoricyuuModeKaijyo()
{
    if (GridScrollBars >= kScrollNone && GridScrollBars <= kScrollBoth)
        MSFlexGrid1->SetScrollBars(GridScrollBars);
    MSFlexGrid1->setVisible(true);
}

void MasterMaintenanceForm::有効ファイルデータ数(const QString& table, int classNo, std::int16_t& count)
{
    count = 0;
    int found = 0;
    for (int k = 1; k <= 20 && !found; ++k)
        if (MasterTableName(k) == table)
            found = k;
    if (!found) {
        m_services.Boxes->MsgBox(QStringLiteral("データテーブルが取得できません。\r\n処理を中断します。"),
                                 vbOKOnly + vbExclamation, QStringLiteral("警告"));
        return;
    }
    OpenMaintenanceTable(table);
    if (m_rs.Bof() && m_rs.Eof()) {
        CloseMaintenanceTable();
        return;
    }
    if (IsClassified(found)) {
        m_rs.SetFilter(QStringLiteral("分類CD=%1").arg(classNo));
        m_rs = m_rs.OpenRecordset();
    }
    count = static_cast<std::int16_t>(RecordCountOf(m_rs));
    CloseMaintenanceTable();
}

void MasterMaintenanceForm::有効データ行数を得る(std::int16_t& count)
{
    SetFGSyoricyuuMode();
    // Every row filled counts them all.
    count = static_cast<std::int16_t>(MSFlexGrid1->Rows() - 1);
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r) {
        if (MSFlexGrid1->TextMatrix(r, 1).isEmpty()) {
            count = static_cast<std::int16_t>(r - 1);
            break;
        }
    }
    FGSyoricyuuModeKaijyo();
}

void MasterMaintenanceForm::OpenMaintenanceTable(const QString& tableName)
{
    CloseMaintenanceTable();
    m_db = platform::dao::Database::Open(MasterPath);
    m_rs = m_db.OpenRecordset(tableName);
}

void MasterMaintenanceForm::CloseMaintenanceTable()
{
    m_rs = platform::dao::Recordset();
    m_db.Close();
}

}  // namespace dravelin
