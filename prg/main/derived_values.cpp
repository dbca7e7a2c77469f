#include "prg/main/derived_values.h"

#include "platform/text/number_text.h"
#include "prg/main/box_number.h"
#include "prg/main/case_row.h"
#include "prg/state/case_grid_column.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace quorvel {

namespace text = platform::text;

namespace {

QString WholeDouble(double value) { return text::CStr(std::floor(value)); }
QString WholeSingle(double value) { return text::CStr(static_cast<float>(std::floor(value))); }

void WriteColumnBoxes(PanelTexts& boxes, std::initializer_list<std::pair<int, QString>> texts)
{
    for (const auto& [column, text] : texts)
        boxes.SetText(CaseColumnBox(column), text);
}

}  // namespace

QString HalfDimensionText(const QString& sizeText)
{
    return text::CStr(static_cast<float>(TypedNumberOrZero(sizeText)) / 2.0f);
}

float StrengthOf(const QString& text) { return static_cast<float>(TypedNumberOrZero(text)); }

AnchorBoltAllowables AnchorBoltAllowablesFor(float f)
{
    const double F = f;
    return {WholeDouble(F * 0.75 / 1.5), WholeDouble(F * 0.75)};
}

BasePlateAllowables BasePlateAllowablesFor(float f)
{
    const double F = f;
    const double shortShear = F / std::sqrt(3.0);
    // Long-term shear is the short-term value over 1.5, as every other long-term allowable on the page
    // stands to its short-term neighbour.
    return {WholeDouble(F / 1.3), WholeDouble(F / 1.3 * 1.5), WholeDouble(shortShear / 1.5), WholeDouble(shortShear)};
}

ConcreteAllowables ConcreteAllowablesFor(float fc)
{
    const double Fc = fc;
    return {WholeSingle(Fc / 3.0), WholeSingle(Fc / 3.0 * 2.0)};
}

void WriteAnchorBoltAllowables(PanelTexts& boxes, float f)
{
    const AnchorBoltAllowables a = AnchorBoltAllowablesFor(f);
    WriteColumnBoxes(boxes, {{case_column::ABSFt, a.ABSFt}, {case_column::ABLFt, a.ABLFt}});
}

void WriteBasePlateAllowables(PanelTexts& boxes, float f)
{
    const BasePlateAllowables a = BasePlateAllowablesFor(f);
    WriteColumnBoxes(boxes, {{case_column::BPLFt, a.BPLFt},
                             {case_column::BPSFt, a.BPSFt},
                             {case_column::BPSFs, a.BPSFs},
                             {case_column::BPLFs, a.BPLFs}});
}

void WriteConcreteAllowables(PanelTexts& boxes, float fc)
{
    const ConcreteAllowables a = ConcreteAllowablesFor(fc);
    WriteColumnBoxes(boxes, {{case_column::LcFc, a.LcFc}, {case_column::ScFc, a.ScFc}});
}

void DeriveAllowables(PanelTexts& boxes)
{
    WriteAnchorBoltAllowables(boxes, StrengthOf(boxes.Text(CaseColumnBox(case_column::ABFt))));
    WriteBasePlateAllowables(boxes, StrengthOf(boxes.Text(CaseColumnBox(case_column::BPFt))));
    WriteConcreteAllowables(boxes, StrengthOf(boxes.Text(CaseColumnBox(case_column::cFc))));
}

int StrengthColumnOf(int column)
{
    namespace c = case_column;
    switch (column) {
    case c::ABLFt:
    case c::ABSFt: return c::ABFt;
    case c::BPLFt:
    case c::BPSFt:
    case c::BPLFs:
    case c::BPSFs: return c::BPFt;
    case c::LcFc:
    case c::ScFc: return c::cFc;
    default: return 0;
    }
}

}  // namespace quorvel
