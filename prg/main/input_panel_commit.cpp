// The execute buttons: the checks of the case on the panel and its commit into its row of the case grid.
#include "prg/main/input_panel.h"

#include "platform/forms/cell_grid.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/main/case_row.h"
#include "prg/main/case_store_check.h"
#include "prg/main/column_type_layout.h"
#include "prg/main/input_messages.h"
#include "prg/state/case_grid_column.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace forms = platform::forms;

bool InputPanel::ShowFailure(const std::optional<ValidationFailure>& failure)
{
    if (!failure)
        return false;
    m_host.Boxes->MsgBox(failure->Text, forms::vbOKOnly | forms::vbExclamation, input_messages::kWarningTitle);
    return true;
}

namespace {

bool IsModulusBox(const QString& box) { return box == u"TextABYe0" || box == u"TextABYe"; }

}  // namespace

int InputPanel::PageOfBox(const QWidget& box) const
{
    for (int page = 0; page < SSTab1->count(); ++page)
        if (SSTab1->widget(page)->isAncestorOf(&box))
            return page;
    return -1;
}

bool InputPanel::IsOnPageInView(const QString& box) const
{
    const QLineEdit* found = m_texts.Boxes.value(box);
    return !found || IsModulusBox(box) || PageOfBox(*found) == SSTab1->currentIndex();
}

void InputPanel::FocusFailedBox(const QString& box)
{
    QLineEdit* target = m_texts.Boxes.value(box);
    // E has a box on pages 0 and 2: the one in view, or page 2's.
    if (IsModulusBox(box))
        target = SSTab1->currentIndex() == 0 ? TextABYe0 : TextABYe;
    if (!target)
        return;
    const int page = PageOfBox(*target);
    if (page >= 0 && page != SSTab1->currentIndex())
        SSTab1->setCurrentIndex(page);
    target->setFocus(Qt::OtherFocusReason);
    // Typing replaces the value at fault, also where the window regains the focus only after the message.
    target->selectAll();
}

bool InputPanel::RefusedToStore(bool fromPage0)
{
    // The row a new case goes to may lie past the grid, which grows for it on commit.
    const int no = CommitRowOf(TextNo->text());
    const QString keptPolicy = no < m_host.Grid->Rows() ? m_host.Grid->TextMatrix(no, case_column::方針) : QString();
    const auto failure = CheckCaseToStore(m_texts, Choices(), keptPolicy, fromPage0);
    if (!ShowFailure(failure))
        return false;
    FocusFailedBox(failure->Box);
    return true;
}

void InputPanel::Btn実行1_Click()
{
    const int page = SSTab1->currentIndex();
    const auto failure = ValidatePage0(m_texts, m_state.ColumnType, m_state.CaseCount);
    if (ShowFailure(failure)) {
        // The focus stays where it was, except where the box to mend can be reached from this page or
        // stands on another one.
        if (failure->Box == u"TextABYe0")
            (page == 2 ? TextABYe : TextABYe0)->setFocus(Qt::OtherFocusReason);
        else if (!IsOnPageInView(failure->Box))
            FocusFailedBox(failure->Box);
        else if (failure->Box == u"Textntx" && !Textntx->isReadOnly() && page == 0)
            Textntx->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (RefusedToStore(true))
        return;
    CommitCase(true);
}

void InputPanel::Btn実行3_Click() { Btn実行1_Click(); }

void InputPanel::Btn実行2_Click()
{
    if (Btn実行2->text() == u"追加") {
        m_host.Boxes->MsgBox(input_messages::PagesOneTwoNeedModifyMode(), forms::vbOKOnly | forms::vbInformation,
                             input_messages::kCautionTitle);
        return;
    }
    CurTab = static_cast<std::int16_t>(SSTab1->currentIndex());
    // Only an existing case can take these pages' values; a number that names none would write elsewhere.
    if (ShowFailure(CheckCaseNumber(m_texts, m_state.CaseCount)))
        return;
    // The commit writes page 0's boxes too: they must stand as page 0's button would have them.
    auto failure = ValidatePage0(m_texts, m_state.ColumnType, m_state.CaseCount);
    if (!failure)
        failure = ValidatePages12(m_texts, m_state.ColumnType, Choices().RibsChosen);
    if (ShowFailure(failure)) {
        if (IsOnPageInView(failure->Box) && failure->FieldNumber > 0)
            FocusField(CurTab, CurGroup, failure->FieldNumber);
        else
            FocusFailedBox(failure->Box);
        return;
    }
    if (RefusedToStore(false))
        return;
    CommitCase(false);
}

void InputPanel::CommitCase(bool fromPage0)
{
    const int no = CommitRowOf(TextNo->text());
    if (no > m_state.CaseCount)
        m_state.CaseCount = static_cast<std::int16_t>(m_state.CaseCount + 1);
    // The next free row lies past a full grid: the grid grows rather than lose the case.
    while (no > m_gridRows && m_host.GrowGrid)
        m_host.GrowGrid();
    StoreCaseRow(no);
    if (fromPage0)
        NewCase();
    m_state.DataChanged = -1;
    RefreshHeader();
    if (fromPage0)
        TextNo->setFocus(Qt::OtherFocusReason);
    else
        FocusField(CurTab, CurGroup, 1);
}

int InputPanel::ChosenPolicy() const
{
    for (int i = 0; i < 3; ++i)
        if (OptSisin[static_cast<std::size_t>(i)]->isChecked())
            return i + 1;
    return 0;
}

PanelChoices InputPanel::Choices() const
{
    // A pattern without ribs switches the rib option off: its case is stored without ribs whatever a
    // loaded row selected.
    const int pattern = ChosenPattern();
    const bool ribs = !OptRib[0]->isChecked() && LayoutForColumnType(pattern).RibsApply;
    return {pattern, Cmb材種指定->currentIndex(), Cmb材種指定->currentText(), ribs, ChosenPolicy()};
}

void InputPanel::StoreCaseRow(int no)
{
    forms::CellGrid& grid = *m_host.Grid;
    const auto cells = CaseRowCells(m_texts, Choices(), grid.TextMatrix(no, case_column::方針));
    for (int col = case_column::First; col <= case_column::Last; ++col)
        grid.SetTextMatrix(no, col, cells[static_cast<std::size_t>(col)]);
}

}  // namespace quorvel
