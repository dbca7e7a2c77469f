#include "prg/calc/computed_value.h"

#include <cmath>

#include "platform/text/format.h"
#include "prg/calc/numeric_rules.h"
#include "prg/calc/report_lines.h"

namespace quorvel {

Computed Known(double value)
{
    const float single = static_cast<float>(value);
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

Computed Rounded(Computed value, std::int16_t digits)
{
    if (!value)
        return std::nullopt;
    return Known(RoundTo(*value, digits));
}

Computed Quotient(Computed num, Computed den)
{
    if (!num || !den || *den == 0.0f)
        return std::nullopt;
    return Known(static_cast<double>(*num) / static_cast<double>(*den));
}

Computed Utilisation(Computed demand, Computed allowable)
{
    if (!demand || !allowable || !(*allowable > 0.0f) || *demand < 0.0f)
        return std::nullopt;
    return Quotient(demand, allowable);
}

QString FormatComputed(Computed value, const QString& pattern)
{
    return value ? platform::text::Format(*value, pattern) : NotComputableText;
}

QString AsEnteredComputed(Computed value) { return value ? AsEntered(*value) : NotComputableText; }

}  // namespace quorvel
