// The case table 回転剛性 seen as the case grid holds it: one row of cell texts per case, column k holding
// field k of the case (column 0, the row number, unused). Cases come in the order of 順 and take their
// case number from their place in that order; the stored No is not read.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace platform::dao { class Database; }

namespace quorvel {

inline const QString kCaseTableName = QStringLiteral("回転剛性");
inline constexpr int kCaseLastColumn = 45;
using CaseCells = std::array<QString, kCaseLastColumn + 1>;

// The table field that column 1..45 holds; empty for any other column. The foundation-column and
// anchor-plate fields have no column: their input group is switched off.
QString CaseFieldOfColumn(int column);

// 適用 and 材種名 hold text as typed; every other column a number.
bool IsTextColumn(int column);

// Every record, sorted by 順. Numbers become their plain text (240 -> "240", 12.5 -> "12.5"); a field that
// cannot be read (a Null, a missing field) leaves its cell empty and the rest of the case is still read.
// Opening the table throws platform::dao::DaoError (a missing table, for instance).
std::vector<CaseCells> ReadCaseTableRows(platform::dao::Database& db, const QString& table = kCaseTableName);

// Replaces every record of the table with cases 1..caseCount, cell(row, column) giving the grid's texts:
// No and 順 = the row, text columns as they stand, numeric columns by their leading number (0 when none).
// All of it runs in one transaction, so a failure (a value the field refuses, a missing table) leaves the
// table as it was and throws platform::dao::DaoError.
void WriteCaseTableRows(platform::dao::Database& db, int caseCount,
                        const std::function<QString(int row, int column)>& cell,
                        const QString& table = kCaseTableName);

}  // namespace quorvel
