// A whole number of the report that passes its 16-bit field (a page count, a bolt count read from a case): the run
// stops with the overflow message the database gives for its number fields,
// "3349 フィールド 'ページ数' の数値がオーバーフローしました。".
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace quorvel {

class FieldOverflow : public std::out_of_range {
public:
    explicit FieldOverflow(const QString& field);
};

// n + 1; FieldOverflow(field) when n is already the largest 16-bit number.
std::int16_t NextCount(std::int16_t n, const QString& field);

// Names of the report's own counters in that message.
inline const QString kPageCountField = QStringLiteral("ページ数");
inline const QString kNgCountField = QStringLiteral("NG数");

}  // namespace quorvel
