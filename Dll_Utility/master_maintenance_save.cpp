// Saving and cancelling. A save replaces the user rows of the table (of the class, for 鋼材M and 固定荷重M)
// by the grid's filled rows; shipped rows (区分CD 99) are never touched. The rows are read first: a cell the
// save cannot take stops it before anything is written, and rows below a blank No are left out only when
// the user agrees. The deletion and the additions are one unit of work, so a save that fails leaves the
// table as it was, and the window stays open with the grid as the user left it.
#include "Dll_Utility/master_maintenance_form.h"

#include "Dll_Utility/error_info.h"
#include "Dll_Utility/master_save_check.h"
#include "Dll_Utility/master_save_messages.h"
#include "Dll_Utility/steel_catalogue.h"
#include "platform/dao/dao_error.h"
#include "platform/forms/cell_grid.h"
#include "platform/text/number_text.h"
#include "platform/text/trim.h"

#include <algorithm>
#include <stdexcept>

namespace dravelin {

using namespace platform::forms;
using platform::text::Trim;
namespace msg = save_messages;
namespace err = platform::dao::err;

namespace {

// An empty value becomes one blank, any other is trimmed (blanks only give an empty text).
QString TrimOrBlank(const QString& value) { return value.isEmpty() ? QStringLiteral(" ") : Trim(value); }

// A value its field refused, with the column it came from (the row is the one being written).
class CellNotStored : public std::runtime_error {
public:
    CellNotStored(int col, const platform::dao::DaoError& error)
        : std::runtime_error(error.what()), Col(col), Number(error.Number()), Description(error.Description())
    {}
    int Col;
    int Number;
    QString Description;
};

QString ReasonNotStored(const CellNotStored& error)
{
    switch (error.Number) {
    case err::NumericOverflow: return QStringLiteral("この欄に記録できる値の範囲を超えています。");
    case err::FieldTooSmall: return QStringLiteral("この欄に記録できる文字数を超えています。");
    default: return error.Description;
    }
}

}  // namespace

void MasterMaintenanceForm::SaveRow(int r, platform::dao::Recordset& rs)
{
    CellGrid& grid = *MSFlexGrid1;
    const auto set = [&](int c, const QString& field, const QVariant& value) {
        try {
            rs.SetValue(field, value);
        } catch (const platform::dao::DaoError& error) {
            throw CellNotStored(c, error);
        }
    };
    // The rows were read before anything was written: each No and number cell holds its number.
    set(1, QStringLiteral("No"), RowNumber(grid.TextMatrix(r, 1)).value_or(0));
    if (IsClassified(MasterKind))
        rs.SetValue(kClassFieldName, CurrentClass);
    QStringList dimensions;
    for (int c = 2; c <= MasterColumns.size(); ++c) {
        const MasterColumn& column = MasterColumns.at(c - 1);
        const QString text = grid.TextMatrix(r, c);
        switch (column.Save) {
        case SaveAs::Text: set(c, column.Name, text); break;
        case SaveAs::TextToNumber: set(c, column.Name, CellNumber(text).value_or(0)); break;
        case SaveAs::Number: {
            const double value = CellNumber(text).value_or(0);
            set(c, column.Name, value);
            dimensions.append(platform::text::plainText(value));
            break;
        }
        case SaveAs::TrimOrBlank: set(c, column.Name, TrimOrBlank(text)); break;
        case SaveAs::Designation: {
            for (int p = static_cast<int>(dimensions.size()) + 1; p <= 5; ++p)
                rs.SetValue(QStringLiteral("p%1").arg(p), 0.0);
            // The prefix of the chosen class, found by its number among the class list's entries.
            const int entry = static_cast<int>(ClassNoList.indexOf(static_cast<std::int16_t>(CurrentClass)));
            const QString prefix = entry >= 0 ? ClassSymbolList.value(entry) : QString();
            set(c, column.Name, text.isEmpty() ? SteelDesignation(CurrentClass, prefix, dimensions) : text);
            break;
        }
        }
    }
    rs.SetValue(kFlagColumnName, kUserRow);
    rs.SetValue(kOrderColumnName, r);
}

bool MasterMaintenanceForm::RowsReadyToSave()
{
    CellGrid& grid = *MSFlexGrid1;
    const int lastRow = std::min<int>(RowCount, grid.Rows() - 1);
    const SaveCheck check = CheckRowsToSave([&grid](int row, int col) { return grid.TextMatrix(row, col); }, lastRow,
                                            FixedFlagColumn(MasterKind, ColumnClass()), MasterColumns);
    if (check.Fault != CellFault::None) {
        m_services.Boxes->MsgBox(msg::Refused(check.Fault, check.Row, grid.TextMatrix(0, check.Col),
                                              Trim(grid.TextMatrix(check.Row, check.Col))),
                                 vbOKOnly + vbExclamation, msg::kWarningTitle);
        MSFlexGrid1を最初の入力状態にする(check.Col, check.Row);
        return false;
    }
    if (check.LostRows > 0 &&
        m_services.Boxes->MsgBox(msg::AskLeaveRowsOut(check.EndRow, grid.TextMatrix(0, 1), check.LostRows),
                                 vbYesNo + vbExclamation + vbDefaultButton2, msg::kConfirmTitle) != vbYes) {
        MSFlexGrid1を最初の入力状態にする(FirstEditColumn, check.EndRow);
        return false;
    }
    return true;
}

void MasterMaintenanceForm::Cmd_登録_Click()
{
    入力値の確定処理(CurCol, CurRow);
    if (!RowsReadyToSave())
        return;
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
            if (IsBlankCell(grid.TextMatrix(r, 1)))
                break;
            if (CellNumber(grid.TextMatrix(r, flagColumn)) == kShippedRow)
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
        CloseMaintenanceTable();
        if (frozen)
            FGSyoricyuuModeKaijyo();
        int col = FirstEditColumn;
        if (const auto* cell = dynamic_cast<const CellNotStored*>(&error)) {
            col = std::min<int>(cell->Col, LastEditColumn);
            m_services.Boxes->MsgBox(msg::NotStorable(r, grid.TextMatrix(0, cell->Col),
                                                      Trim(grid.TextMatrix(r, cell->Col)), ReasonNotStored(*cell)),
                                     vbOKOnly + vbExclamation, msg::kWarningTitle);
        } else {
            const ErrorInfo info = ErrorInfoOf(error);
            m_services.Boxes->MsgBox(info.Number == err::DuplicateKey && r > 0
                                         ? msg::DuplicateNo(r)
                                         : msg::WriteFailed(info.Number, info.Description, r),
                                     vbOKOnly + vbExclamation, msg::kWarningTitle);
        }
        if (r > 0)
            MSFlexGrid1を最初の入力状態にする(col, r);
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
