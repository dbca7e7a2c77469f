#include "prg/main/case_store_check.h"

#include "platform/dao/field_values.h"
#include "platform/dao/table_def.h"
#include "platform/text/typed_number.h"
#include "prg/calc/case_data.h"
#include "prg/calc/case_rules.h"
#include "prg/calc/case_table_grid.h"
#include "prg/main/box_number.h"
#include "prg/main/column_type_layout.h"
#include "prg/main/derived_values.h"
#include "prg/main/input_messages.h"
#include "prg/state/case_grid_column.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {

using namespace Qt::Literals::StringLiterals;

namespace {

using Cells = std::array<QString, case_column::Last + 1>;

QString FieldOfColumn(int col) { return CaseGridFields()[col - case_column::First]; }

bool IsRibSize(int col) { return col >= case_column::Ribt && col <= case_column::RibS; }

// Loads may act either way; every other number of a case is a size, a strength or a count.
bool MayBeNegative(int col) { return col >= case_column::NL && col <= case_column::Qdy; }

// The row a commit would store, read as the report will read it.
class StoredCells final : public CaseFieldSource {
public:
    StoredCells(const Cells& cells, bool ribsWait) : cells_(cells), ribsWait_(ribsWait) {}

    QVariant Field(const QString& name) const override
    {
        const qsizetype index = CaseGridFields().indexOf(name);
        if (index < 0)
            return {};
        // Ribs whose sizes are still to come are no ribs to check yet.
        if (ribsWait_ && name == u"Rib")
            return 0.0;
        const QString& cell = cells_[static_cast<std::size_t>(index) + case_column::First];
        if (name == u"適用" || name == u"材種名")
            return cell;
        if (platform::text::NormalisedTypedText(cell).isEmpty())
            return 0.0;
        const auto number = platform::text::ParseTypedNumber(cell);
        return number ? QVariant(AsStored(name, *number)) : QVariant(cell);
    }

private:
    const Cells& cells_;
    bool ribsWait_;
};

// The number box a column takes its cell from: a number, within its field, not below zero but a load.
std::optional<ValidationFailure> CheckNumberBox(PanelTexts& boxes, int col, int ptn)
{
    const QString box = CaseColumnBox(col);
    const QString caption = ValidationCaption(box, ptn);
    const BoxNumber n = ReadBoxNumber(boxes, box);
    if (n.Is == BoxNumber::Kind::NotANumber)
        return ValidationFailure{input_messages::NotANumber(caption), box, 0};
    // A number the field cannot store as a number of its own: beyond its range, or kept as zero.
    const QString field = FieldOfColumn(col);
    if (StorageFault(field, n.Value) || !platform::dao::KeptNumber(n.Value, CaseFieldType(field)))
        return ValidationFailure{input_messages::OutOfRange(caption), box, 0};
    if (n.Value < 0 && !MayBeNegative(col))
        return ValidationFailure{input_messages::Invalid(caption), box, 0};
    return std::nullopt;
}

// The y loads a pattern hides are kept when their fields can store them and written as 0 otherwise: a box
// the user cannot reach is never the reason a case is refused.
void ZeroHiddenYLoads(PanelTexts& boxes, int ptn)
{
    if (LayoutForColumnType(ptn).YLoadsShown)
        return;
    for (const int col : {case_column::NEy, case_column::Mpy, case_column::Qdy})
        if (CheckNumberBox(boxes, col, ptn))
            boxes.SetText(CaseColumnBox(col), u"0"_s);
}

std::optional<ValidationFailure> CheckNumberBoxes(PanelTexts& boxes, const PanelChoices& choices)
{
    for (int col = case_column::First; col <= case_column::Last; ++col) {
        if (CaseColumnBox(col).isEmpty() || col == case_column::適用 || (IsRibSize(col) && !choices.RibsChosen))
            continue;
        auto f = CheckNumberBox(boxes, col, choices.Pattern);
        if (!f)
            continue;
        // An allowable its strength takes past what its field holds: the strength is the box to mend.
        if (const int strength = StrengthColumnOf(col)) {
            const QString box = CaseColumnBox(strength);
            return ValidationFailure{input_messages::OutOfRange(ValidationCaption(box, choices.Pattern)), box, 0};
        }
        return f;
    }
    return std::nullopt;
}

bool RibSizesWait(const Cells& cells, const PanelChoices& choices, bool ribsMayWait)
{
    if (!ribsMayWait || !choices.RibsChosen)
        return false;
    for (int col = case_column::Ribt; col <= case_column::RibS; ++col)
        if (TypedNumberOrZero(cells[static_cast<std::size_t>(col)]) == 0.0)
            return true;
    return false;
}

QString GeometrySentence(CaseFaultKind kind)
{
    switch (kind) {
    case CaseFaultKind::BoltPastPlateEdge: return input_messages::kBoltPastPlateEdge;
    case CaseFaultKind::BoltWithinColumn: return input_messages::kBoltWithinColumn;
    case CaseFaultKind::PlateNotLarger: return input_messages::kPlateNotLarger;
    case CaseFaultKind::WallTooThick: return input_messages::kWallTooThick;
    case CaseFaultKind::CornerTooLarge: return input_messages::kCornerTooLarge;
    case CaseFaultKind::WeldWithoutLength: return input_messages::kWeldWithoutLength;
    default: return QString();
    }
}

QString FaultMessage(const CaseFault& fault, const CaseFieldSource& stored, int ptn)
{
    namespace m = input_messages;
    const QString caption = CaseFieldCaption(fault.Field, ptn);
    switch (fault.Kind) {
    case CaseFaultKind::NotANumber: return m::NotANumber(caption);
    case CaseFaultKind::OutOfField: return m::OutOfRange(caption);
    case CaseFaultKind::NotAboveZero:
        return stored.Field(fault.Field).toDouble() == 0.0 ? m::NotEntered(caption) : m::Invalid(caption);
    case CaseFaultKind::NotWhole: return m::NotWhole(caption);
    case CaseFaultKind::TooFewBolts: return m::TooFewBolts(caption, FewestBolts(ptn));
    case CaseFaultKind::TooLong: return m::TooLong(caption, platform::dao::MaxTextSize);
    case CaseFaultKind::Negative:
    case CaseFaultKind::OutOfChoices: return m::Invalid(caption);
    default: return m::CannotBeBuilt(caption, CaseFieldCaption(fault.OtherField, ptn), GeometrySentence(fault.Kind));
    }
}

}  // namespace

std::optional<ValidationFailure> CheckCaseToStore(PanelTexts& boxes, const PanelChoices& choices,
                                                  const QString& keptPolicyCell, bool ribsMayWait)
{
    ZeroHiddenYLoads(boxes, choices.Pattern);
    DeriveAllowables(boxes);
    if (auto f = CheckNumberBoxes(boxes, choices))
        return f;
    const Cells cells = CaseRowCells(boxes, choices, keptPolicyCell);
    const StoredCells stored(cells, RibSizesWait(cells, choices, ribsMayWait));
    const auto fault = FindCaseFault(stored);
    if (!fault)
        return std::nullopt;
    return ValidationFailure{FaultMessage(*fault, stored, choices.Pattern), CaseBoxOfField(fault->Field), 0};
}

}  // namespace quorvel
