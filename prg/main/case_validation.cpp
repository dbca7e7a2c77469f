#include "prg/main/case_validation.h"

#include "platform/text/number_text.h"
#include "platform/text/val.h"
#include "prg/calc/case_rules.h"
#include "prg/main/box_number.h"
#include "prg/main/case_row.h"
#include "prg/main/column_type_layout.h"
#include "prg/main/input_messages.h"

#include <cmath>

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace text = platform::text;

namespace {

using Failure = std::optional<ValidationFailure>;
using Kind = BoxNumber::Kind;

ValidationFailure NotEntered(const QString& box, int ptn, int field = 0)
{
    return {input_messages::NotEntered(ValidationCaption(box, ptn)), box, field};
}

ValidationFailure Invalid(const QString& box, int ptn)
{
    return {input_messages::Invalid(ValidationCaption(box, ptn)), box, 0};
}

ValidationFailure NotANumber(const QString& box, int ptn, int field = 0)
{
    return {input_messages::NotANumber(ValidationCaption(box, ptn)), box, field};
}

// Empty or zero is "not entered", below zero "invalid".
Failure Positive(PanelTexts& boxes, const QString& box, int ptn)
{
    const BoxNumber n = ReadBoxNumber(boxes, box);
    if (n.Is == Kind::NotANumber)
        return NotANumber(box, ptn);
    if (n.Value == 0.0)
        return NotEntered(box, ptn);
    if (n.Value < 0.0)
        return Invalid(box, ptn);
    return std::nullopt;
}

// Empty or zero (or, with orLess, below zero) is "not entered"; field is the focus target on pages 1 and 2.
Failure Entered(PanelTexts& boxes, const QString& box, int field, bool orLess = false)
{
    const BoxNumber n = ReadBoxNumber(boxes, box);
    if (n.Is == Kind::NotANumber)
        return NotANumber(box, 0, field);
    if (n.Value == 0.0 || (orLess && n.Value < 0.0))
        return NotEntered(box, 0, field);
    return std::nullopt;
}

QString HalfText(const QString& sizeText) { return text::CStr(TypedNumberOrZero(sizeText) / 2.0); }

// The bolt counts are locked on every pattern but the round column's: a count there that the case cannot
// take (a row written elsewhere) is replaced by the pattern's own, as choosing the pattern writes it, since
// the user has no way to change it.
void ResetLockedBoltCount(PanelTexts& boxes, int ptn)
{
    const ColumnTypeLayout layout = LayoutForColumnType(ptn);
    if (layout.BoltCountTyped)
        return;
    const BoxNumber n = ReadBoxNumber(boxes, u"Textntx"_s);
    if (n.Is == Kind::Number && n.Value == std::floor(n.Value) && n.Value >= FewestBolts(ptn) && n.Value <= INT16_MAX)
        return;
    boxes.SetText(u"Textntx"_s, layout.BoltCount);
}

Failure CheckBoltCount(PanelTexts& boxes, int ptn)
{
    const QString box = u"Textntx"_s;
    const int fewest = FewestBolts(ptn);
    const BoxNumber n = ReadBoxNumber(boxes, box);
    if (n.Is == Kind::NotANumber)
        return NotANumber(box, ptn);
    if (n.Value == 0.0)
        return NotEntered(box, ptn);
    if (n.Value < fewest)
        return ValidationFailure{input_messages::TooFewBolts(ValidationCaption(box, ptn), fewest), box, 0};
    return std::nullopt;
}

}  // namespace

QString ValidationCaption(const QString& box, int ptn)
{
    const QString field = CaseFieldOfBox(box);
    return field.isEmpty() ? box : CaseFieldCaption(field, ptn);
}

std::optional<ValidationFailure> CheckCaseNumber(PanelTexts& boxes, int largest)
{
    const QString box = u"TextNo"_s;
    if (boxes.Text(box).isEmpty())
        return NotEntered(box, 0);
    const BoxNumber n = ReadBoxNumber(boxes, box);
    if (n.Is == Kind::NotANumber)
        return NotANumber(box, 0);
    if (n.Value < 1.0)
        return Invalid(box, 0);
    // A fraction would name the case below it and overwrite that one.
    if (n.Value != std::floor(n.Value))
        return ValidationFailure{input_messages::NotWhole(ValidationCaption(box, 0)), box, 0};
    // Past the next free row the grid would hold empty cases before this one.
    if (n.Value > largest)
        return ValidationFailure{input_messages::CaseNumberTooLarge(ValidationCaption(box, 0), largest), box, 0};
    return std::nullopt;
}

std::optional<ValidationFailure> ValidatePage0(PanelTexts& boxes, int ptn, int caseCount)
{
    const bool h = IsHSection(ptn);
    const bool round = IsRoundColumn(ptn);
    const bool diagonal = IsDiagonalBox(ptn);
    auto zero = [&boxes](const QString& box) { boxes.SetText(box, u"0"_s); };

    if (auto f = CheckCaseNumber(boxes, caseCount + 1))
        return f;
    boxes.SetText(u"TextNo2"_s, boxes.Text(u"TextNo"_s));

    // A remark of blanks alone would be stored empty, and a row with an empty remark counts as no case
    // for the row commands.
    if (boxes.Text(u"Text適用"_s).trimmed().isEmpty())
        return NotEntered(u"Text適用"_s, ptn);
    boxes.SetText(u"Text適用2"_s, boxes.Text(u"Text適用"_s));

    if (auto f = Positive(boxes, u"TextDx"_s, ptn))
        return f;
    if (diagonal)
        boxes.SetText(u"TextDy"_s, boxes.Text(u"TextDx"_s));
    // On the round column Dy is the wall thickness, which the diameter cannot stand in for.
    if (!round && boxes.Text(u"TextDy"_s).isEmpty())
        boxes.SetText(u"TextDy"_s, boxes.Text(u"TextDx"_s));
    if (auto f = Positive(boxes, u"TextDy"_s, ptn))
        return f;
    boxes.SetText(u"Textdcx"_s, HalfText(boxes.Text(u"TextDx"_s)));
    boxes.SetText(u"Textdcy"_s, HalfText(boxes.Text(u"TextDy"_s)));

    if (round) {
        zero(u"TextTw"_s);
    } else if (auto f = Positive(boxes, u"TextTw"_s, ptn)) {
        return f;
    }
    if (h) {
        if (auto f = Positive(boxes, u"TextTf"_s, ptn))
            return f;
    } else {
        zero(u"TextTf"_s);
    }
    if (round) {
        zero(u"Textr"_s);
    } else {
        const BoxNumber r = ReadBoxNumber(boxes, u"Textr"_s);
        if (r.Is == Kind::Empty)
            zero(u"Textr"_s);
        if (r.Is == Kind::NotANumber)
            return NotANumber(u"Textr"_s, ptn);
        if (r.Value < 0.0)
            return Invalid(u"Textr"_s, ptn);
    }

    if (auto f = Positive(boxes, u"TextBx"_s, ptn))
        return f;
    // On the round column By is the bolt distance from the pipe, which the plate diameter cannot stand in for.
    if (!round && boxes.Text(u"TextBy"_s).isEmpty())
        boxes.SetText(u"TextBy"_s, boxes.Text(u"TextBx"_s));
    if (auto f = Positive(boxes, u"TextBy"_s, ptn))
        return f;
    if (auto f = Positive(boxes, u"Textt"_s, ptn))
        return f;

    if (round) {
        zero(u"Textdtx"_s);
    } else if (auto f = Positive(boxes, u"Textdtx"_s, ptn)) {
        return f;
    }
    if (diagonal) {
        if (auto f = Positive(boxes, u"Textdty"_s, ptn))
            return f;
    } else {
        zero(u"Textdty"_s);
    }
    if (auto f = Positive(boxes, u"Textφ"_s, ptn))
        return f;
    if (auto f = Positive(boxes, u"TextABLb"_s, ptn))
        return f;
    ResetLockedBoltCount(boxes, ptn);
    if (auto f = CheckBoltCount(boxes, ptn))
        return f;
    boxes.SetText(u"Textnty"_s, boxes.Text(u"Textntx"_s));
    if (auto f = Positive(boxes, u"TextABYe0"_s, ptn))
        return f;
    return std::nullopt;
}

std::optional<ValidationFailure> ValidatePages12(PanelTexts& boxes, int ptn, bool ribsChosen)
{
    if (auto f = Entered(boxes, u"TextNL"_s, 1))
        return f;
    if (boxes.Text(u"TextNEx"_s).isEmpty())
        boxes.SetText(u"TextNEx"_s, u"0"_s);
    if (auto f = Entered(boxes, u"TextMpx"_s, 4))
        return f;
    if (auto f = Entered(boxes, u"TextQdx"_s, 6))
        return f;

    if (!IsRoundColumn(ptn)) {
        const QString ribs[] = {u"TextRibt"_s, u"TextRibb"_s, u"TextRibh"_s, u"TextRibS"_s};
        for (int i = 0; i < 4; ++i) {
            if (!ribsChosen)
                boxes.SetText(ribs[i], QString());
            else if (auto f = Entered(boxes, ribs[i], i + 1, true))
                return f;
        }
    }

    if (auto f = Entered(boxes, u"TextABF"_s, 1))
        return f;
    if (auto f = Entered(boxes, u"TextABYe"_s, 2))
        return f;
    boxes.SetText(u"TextABYe"_s, text::CStr(text::Val(boxes.Text(u"TextABYe"_s))));
    if (auto f = Entered(boxes, u"TextBPF"_s, 3))
        return f;
    if (auto f = Entered(boxes, u"TextcF"_s, 4))
        return f;
    return std::nullopt;
}

int CommitRowOf(const QString& noText) { return static_cast<int>(std::floor(text::Val(noText))); }

}  // namespace quorvel
