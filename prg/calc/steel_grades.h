// Design strength F of the column steel by grade name.
#pragma once

#include <QString>
#include <optional>

namespace quorvel {

// F in N/mm² for the seven grades the program offers; the name must match exactly (case and blanks
// count). An unknown name has no strength.
std::optional<float> DesignStrengthOf(const QString& gradeName);

}  // namespace quorvel
