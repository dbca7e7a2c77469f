#include "prg/main/derived_values.h"

#include "platform/text/number_text.h"
#include "prg/main/box_number.h"

#include <cmath>

namespace quorvel {

namespace text = platform::text;

namespace {

QString WholeDouble(double value) { return text::CStr(std::floor(value)); }
QString WholeSingle(double value) { return text::CStr(static_cast<float>(std::floor(value))); }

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

}  // namespace quorvel
