#include "prg/calc/field_overflow.h"

#include "platform/dao/dao_error.h"

#include <limits>

namespace quorvel {

FieldOverflow::FieldOverflow(const QString& field)
    : std::out_of_range(QStringLiteral("%1 %2")
                            .arg(platform::dao::err::NumericOverflow)
                            .arg(platform::dao::ErrorMessage(platform::dao::err::NumericOverflow, field))
                            .toStdString())
{}

std::int16_t NextCount(std::int16_t n, const QString& field)
{
    if (n == std::numeric_limits<std::int16_t>::max())
        throw FieldOverflow(field);
    return static_cast<std::int16_t>(n + 1);
}

}  // namespace quorvel
