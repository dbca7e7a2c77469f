#include "prg/main/box_number.h"

#include "platform/dao/field_values.h"
#include "platform/text/number_text.h"
#include "platform/text/typed_number.h"
#include "platform/text/val.h"
#include "prg/calc/case_table_grid.h"
#include "prg/main/case_row.h"

namespace quorvel {

namespace text = platform::text;

BoxNumber ReadBoxNumber(PanelTexts& boxes, const QString& box)
{
    const QString typed = boxes.Text(box);
    if (text::NormalisedTypedText(typed).isEmpty())
        return {};
    const auto number = text::ParseTypedNumber(typed);
    if (!number)
        return {BoxNumber::Kind::NotANumber, 0};
    // A cell is stored by its leading number: a text that reads otherwise is written plainly.
    if (text::Val(typed) != *number)
        boxes.SetText(box, text::CStr(*number));
    return {BoxNumber::Kind::Number, AsStored(CaseFieldOfBox(box), *number)};
}

double AsStored(const QString& field, double number)
{
    if (!CaseGridFields().contains(field))
        return number;
    return platform::dao::KeptNumber(number, CaseFieldType(field)).value_or(number);
}

double TypedNumberOrZero(const QString& text) { return text::ParseTypedNumber(text).value_or(0.0); }

}  // namespace quorvel
