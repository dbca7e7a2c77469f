// Saving and cancelling. A save replaces the user rows of the table (of the class, for 鋼材M and 固定荷重M)
// by the grid's filled rows; shipped rows (区分CD 99) are never touched. The deletion and the additions
// are one unit of work, so a save that fails leaves the table as it was, and the window stays open with
// the grid as the user left it.
#include "Dll_Utility/master_maintenance_form.h"

#include "Dll_Utility/error_info.h"
#include "Dll_Utility/steel_catalogue.h"
#include "platform/dao/dao_error.h"
#include "platform/forms/cell_grid.h"
#include "platform/text/number_text.h"
#include "platform/text/trim.h"
#include "platform/text/val.h"

namespace dravelin {

using namespace platform::forms;
using platform::text::Trim;
using platform::text::Val;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// An empty value becomes one blank, any other is trimmed (blanks only give an empty text).
QString TrimOrBlank(const QString& value) { return value.isEmpty() ? QStringLiteral(" ") : Trim(value); }

QString WriteFailureText(const ErrorInfo& info)
{
    return QStringLiteral("データを記録中にエラーが発生しました。") + kCrLf + QStringLiteral("登録処理を中止します。") +
           kCrLf + QString::number(info.Number) + QLatin1Char(' ') + info.Description + kCrLf + info.Source;
}

}  // namespace

void MasterMaintenanceForm::SaveRow(int r, platform::dao::Recordset& rs)
{
    CellGrid& grid = *MSFlexGrid1;
    rs.SetValue(QStringLiteral("No"), Trim(grid.TextMatrix(r, 1)));
    if (IsClassified(MasterKind))
        rs.SetValue(kClassFieldName, CurrentClass);
    QStringList dimensions;
    for (int c = 2; c <= MasterColumns.size(); ++c) {
        const MasterColumn& column = MasterColumns.at(c - 1);
        const QString text = grid.TextMatrix(r, c);
        switch (column.Save) {
        case SaveAs::Text:
        case SaveAs::TextToNumber: rs.SetValue(column.Name, text); break;
        case SaveAs::Number:
            rs.SetValue(column.Name, Val(text));
            dimensions.append(platform::text::plainText(Val(text)));
            break;
        case SaveAs::TrimOrBlank: rs.SetValue(column.Name, TrimOrBlank(text)); break;
        case SaveAs::Designation: {
            for (int p = static_cast<int>(dimensions.size()) + 1; p <= 5; ++p)
                rs.SetValue(QStringLiteral("p%1").arg(p), 0.0);
            // The prefix of the chosen class, found by its number among the class list's entries.
            const int entry = static_cast<int>(ClassNoList.indexOf(static_cast<std::int16_t>(CurrentClass)));
            const QString prefix = entry >= 0 ? ClassSymbolList.value(entry) : QString();
            rs.SetValue(column.Name, text.isEmpty() ? SteelDesignation(CurrentClass, prefix, dimensions) : text);
            break;
        }
        }
    }
    rs.SetValue(kFlagColumnName, kUserRow);
    rs.SetValue(kOrderColumnName, r);
}

void MasterMaintenanceForm::Cmd_登録_Click()
{
    入力値の確定処理(CurCol, CurRow);
    // Where the editor goes back to when the save fails: the row that failed, else where it was.
    const int editCol = CurCol;
    const int editRow = CurRow;
    CellGrid& grid = *MSFlexGrid1;
    const int flagColumn = FixedFlagColumn(MasterKind, ColumnClass());
    int r = 0;
    bool frozen = false;
    try {
        OpenMaintenanceTable(MasterTableName(MasterKind));
        m_db.BeginTrans();
        if (!(m_rs.Bof() && m_rs.Eof())) {
            m_rs.SetFilter(IsClassified(MasterKind) ? QStringLiteral("分類CD =%1 And 区分CD <> 99").arg(CurrentClass)
                                                    : QStringLiteral("区分CD <> 99"));
            m_rs = m_rs.OpenRecordset();
            if (m_rs.RecordCount() > 0) {
                m_rs.MoveFirst();
                while (!m_rs.Eof()) {
                    m_rs.Delete();
                    m_rs.MoveNext();
                }
            }
        }

        SetFGSyoricyuuMode();
        frozen = true;
        for (r = 1; r <= RowCount && r < grid.Rows(); ++r) {
            const QString no = Trim(grid.TextMatrix(r, 1));
            if (no.isEmpty() || Val(no) <= 0)
                break;
            if (Val(grid.TextMatrix(r, flagColumn)) == kShippedRow)
                continue;
            m_rs.AddNew();
            SaveRow(r, m_rs);
            m_rs.Update();
        }
        r = 0;  // past the rows: a failure now belongs to no row
        m_db.CommitTrans();
    } catch (const std::exception& error) {
        // Closing the database rolls the deletions and additions back: the table is as it was. The
        // window and the grid stay too, so that nothing typed is lost and the user can correct the
        // row, or free the database, and save again.
        const ErrorInfo info = ErrorInfoOf(error);
        CloseMaintenanceTable();
        if (frozen)
            FGSyoricyuuModeKaijyo();
        if (info.Number == platform::dao::err::DuplicateKey && r > 0) {
            m_services.Boxes->MsgBox(
                QString::number(r) +
                    QStringLiteral("行目のデータの No は、既に他のデータで同じ No が使用されています｡ ") + kCrLf +
                    QStringLiteral("登録処理を中止します。"),
                vbOKOnly + vbExclamation, QStringLiteral("警告"));
        } else {
            m_services.Boxes->MsgBox(WriteFailureText(info), vbOKOnly + vbExclamation, QStringLiteral("警告"));
        }
        if (r > 0)
            MSFlexGrid1を最初の入力状態にする(FirstEditColumn, r);
        else
            MSFlexGrid1を最初の入力状態にする(editCol, editRow);
        return;
    }
    FGSyoricyuuModeKaijyo();
    CloseMaintenanceTable();
    Unload();
}

void MasterMaintenanceForm::Cmdキャンセル_Click()
{
    if (ConfirmOnCancel == 1) {
        EnsureHelpers();
        QVariant answer;
        m_confirmClose->AskCloseWithoutSaving(answer);
        if (answer.toInt() == vbYes)
            Unload();
        return;
    }
    Unload();
}

}  // namespace dravelin
