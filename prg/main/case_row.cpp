#include "prg/main/case_row.h"

#include "platform/text/val.h"
#include "prg/calc/case_table_grid.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace text = platform::text;

namespace {

// Columns 1..45; an empty name marks a choice column.
const std::array<QString, case_column::Last + 1>& ColumnBoxes()
{
    static const std::array<QString, case_column::Last + 1> boxes{
        QString(),      u"Text適用"_s,  QString(),     u"TextDx"_s,    u"TextDy"_s,    u"TextTw"_s,    u"TextTf"_s,
        u"Textr"_s,     QString(),      QString(),     u"TextBx"_s,    u"TextBy"_s,    u"Textt"_s,     u"Textdcx"_s,
        u"Textdcy"_s,   u"Textdtx"_s,   u"Textdty"_s,  u"Textφ"_s,     u"Textntx"_s,   u"Textnty"_s,   u"TextABLb"_s,
        u"TextABYe"_s,  u"TextNL"_s,    u"TextNEx"_s,  u"TextNEy"_s,   u"TextMpx"_s,   u"TextMpy"_s,   u"TextQdx"_s,
        u"TextQdy"_s,   QString(),      u"TextRibt"_s, u"TextRibb"_s,  u"TextRibh"_s,  u"TextRibS"_s,  u"TextABF"_s,
        u"TextABLFt"_s, u"TextABSFt"_s, u"TextBPF"_s,  u"TextBPLFt"_s, u"TextBPSFt"_s, u"TextBPLFs"_s, u"TextBPSFs"_s,
        u"TextcF"_s,    u"TextLcFc"_s,  u"TextScFc"_s, QString(),
    };
    return boxes;
}

int IntegerOf(const QString& cell) { return static_cast<int>(text::CInt(text::Val(cell)).value_or(0)); }

// The three design policies; any other number selects none of them.
bool IsKnownPolicy(int policy) { return policy >= 1 && policy <= 3; }

}  // namespace

QString CaseColumnBox(int col)
{
    return col >= 1 && col <= case_column::Last ? ColumnBoxes()[static_cast<std::size_t>(col)] : QString();
}

QString CaseFieldOfBox(const QString& box)
{
    if (box == u"TextNo")
        return u"No"_s;
    if (box == u"TextABYe0")
        return u"Abe"_s;
    const auto& boxes = ColumnBoxes();
    for (int col = case_column::First; col <= case_column::Last; ++col)
        if (!box.isEmpty() && boxes[static_cast<std::size_t>(col)] == box)
            return CaseGridFields()[col - case_column::First];
    return QString();
}

QString CaseBoxOfField(const QString& field)
{
    const qsizetype index = CaseGridFields().indexOf(field);
    return index < 0 ? QString() : CaseColumnBox(static_cast<int>(index) + case_column::First);
}

std::array<QString, case_column::Last + 1> CaseRowCells(const PanelTexts& boxes, const PanelChoices& choices,
                                                        const QString& keptPolicyCell)
{
    std::array<QString, case_column::Last + 1> cells;
    for (int col = case_column::First; col <= case_column::Last; ++col) {
        const QString box = CaseColumnBox(col);
        if (!box.isEmpty())
            cells[static_cast<std::size_t>(col)] = boxes.Text(box);
    }
    cells[case_column::適用] = boxes.Text(u"Text適用"_s).trimmed();
    cells[case_column::ptn] = QString::number(choices.Pattern);
    cells[case_column::材種No] = QString::number(choices.GradeIndex);
    cells[case_column::材種名] = choices.GradeName;
    cells[case_column::Rib] = choices.RibsChosen ? u"1"_s : u"0"_s;
    if (!choices.RibsChosen)
        for (int col = case_column::Ribt; col <= case_column::RibS; ++col)
            cells[static_cast<std::size_t>(col)] = u"0"_s;
    cells[case_column::方針] = IsKnownPolicy(choices.Policy) ? QString::number(choices.Policy) : keptPolicyCell;
    return cells;
}

RowChoices ChoicesOfRow(const std::function<QString(int col)>& cell)
{
    RowChoices choices;
    const int pattern = IntegerOf(cell(case_column::ptn));
    if (IsKnownPattern(pattern))
        choices.Pattern = pattern;
    choices.GradeIndex = IntegerOf(cell(case_column::材種No));
    choices.RibsChosen = IntegerOf(cell(case_column::Rib)) != 0;
    // An empty cell or 0 is the first policy, as the report reads it: the case is committed as it is checked.
    const QString policyCell = cell(case_column::方針).trimmed();
    bool number = false;
    const bool first = policyCell.isEmpty() || (policyCell.toDouble(&number) == 0 && number);
    const int policy = first ? 1 : IntegerOf(policyCell);
    if (IsKnownPolicy(policy))
        choices.Policy = policy;
    return choices;
}

void PutRowIntoBoxes(const std::function<QString(int col)>& cell, PanelTexts& boxes)
{
    for (int col = case_column::First; col <= case_column::Last; ++col) {
        const QString box = CaseColumnBox(col);
        if (!box.isEmpty())
            boxes.SetText(box, cell(col));
    }
    boxes.SetText(u"Text適用2"_s, boxes.Text(u"Text適用"_s));
    // Both E boxes show the loaded case's modulus: leaving the page-0 box copies it over the page-2 one.
    boxes.SetText(u"TextABYe0"_s, boxes.Text(u"TextABYe"_s));
}

}  // namespace quorvel
