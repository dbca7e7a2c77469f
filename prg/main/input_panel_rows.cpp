// A click on a case-grid row: the case of that row is loaded into the panel (modify mode), or a free row
// prepares the panel for the next case (add mode).
#include "prg/main/input_panel.h"

#include "platform/forms/cell_grid.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/main/case_row.h"
#include "prg/main/column_type_layout.h"
#include "prg/main/input_messages.h"
#include "prg/state/case_grid_column.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace forms = platform::forms;

void InputPanel::MSFlexGrid1_RowSelect()
{
    const int page = SSTab1->currentIndex();
    forms::CellGrid& grid = *m_host.Grid;
    grid.SetSelectionMode(1);
    const int row = grid.Row();
    if (row < 1)
        return;
    LoadCaseRow(row);
    if (row <= m_state.CaseCount || CurTab != 1)
        FocusField(page, CurGroup, 1);
}

void InputPanel::LoadCaseRow(int row)
{
    forms::CellGrid& grid = *m_host.Grid;
    if (row > m_state.CaseCount) {
        if (CurTab != 0) {
            if (m_panelReady == -1)
                m_host.Boxes->MsgBox(input_messages::NoAddModeOnPagesOneTwo(), forms::vbOKOnly | forms::vbInformation,
                                     input_messages::kCautionTitle);
            // Nothing is loaded; the mode display below shows the case these pages still work on.
            TextNo2->setFocus(Qt::OtherFocusReason);
        } else {
            Text適用->clear();
            Text適用2->clear();
            for (QLineEdit* box : {TextDx,  TextDy,  TextTw,  TextTf,   Textr,    TextBx,   TextBy,  Textt,   Textdcx,
                                   Textdcy, Textdtx, Textdty, Textφ,    TextABLb, TextNL,   TextNEx, TextNEy, TextMpx,
                                   TextMpy, TextQdx, TextQdy, TextRibt, TextRibb, TextRibh, TextRibS})
                box->setText(u"0"_s);
            // The counts go back to the pattern's, never to 0: a case without bolts cannot be computed.
            const QString count = LayoutForColumnType(m_state.ColumnType).BoltCount;
            Textntx->setText(count);
            Textnty->setText(count);
            grid.SetCol(1);
            grid.SetRow(m_state.CaseCount + 1);
            grid.setFocus(Qt::OtherFocusReason);
            TextNo->setText(QString::number(m_state.CaseCount + 1));
        }
    } else {
        TextNo->setText(QString::number(row));
        TextNo2->setText(TextNo->text());
        auto cell = [&grid, row](int col) { return grid.TextMatrix(row, col); };
        if (grid.TextMatrix(row, case_column::材種No).isEmpty())
            grid.SetTextMatrix(row, case_column::材種No, u"0"_s);
        const RowChoices choices = ChoicesOfRow(cell);
        // The pattern first: its layout resets the section boxes, which the row's values then overwrite.
        if (choices.Pattern) {
            ImageCombo1->setCurrentIndex(ChooserIndexOf(*choices.Pattern));
            ImageCombo1_Click();
        }
        PutRowIntoBoxes(cell, m_texts);
        SelectSteelGrade(choices.GradeIndex);
        SelectRibOption(choices.RibsChosen ? 1 : 0);
        if (choices.Policy)
            OptSisin[static_cast<std::size_t>(*choices.Policy - 1)]->setChecked(true);
    }
    ShowInputMode(TextNo->text());
}

}  // namespace quorvel
