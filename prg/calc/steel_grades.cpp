#include "prg/calc/steel_grades.h"

#include <array>
#include <utility>

namespace quorvel {

std::optional<float> DesignStrengthOf(const QString& gradeName)
{
    static const std::array<std::pair<const char16_t*, float>, 7> grades{{
        {u"SN400", 235.0f},
        {u"STKR400", 235.0f},
        {u"BCP235", 235.0f},
        {u"SN490", 325.0f},
        {u"STKR490", 325.0f},
        {u"BCP325", 325.0f},
        {u"BCR295", 295.0f},
    }};
    for (const auto& [name, strength] : grades)
        if (gradeName == QStringView(name))
            return strength;
    return std::nullopt;
}

}  // namespace quorvel
