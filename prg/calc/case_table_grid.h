// The case table read into grid cells the way the main window loads its case grid: one row per record
// in the order of 順, column k holding field k of the case record as text. The stiffness list reads it
// through CaseGridView where no main window is open (tools, tests).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/dao/database.h"
#include "prg/state/program_state.h"

namespace quorvel {

// The table the cases are kept in.
inline const QString CaseTableName = QStringLiteral("回転剛性");

// The fields of grid columns 1..45, 適用 … 方針, in column order.
const QStringList& CaseGridFields();

// The type of a field of grid columns 1..45 as the schema file declares it: Integer for the choices ptn,
// 材種No, Rib and 方針, Text for 適用 and 材種名, Single for every other.
platform::dao::FieldType CaseFieldType(const QString& field);
// The type of a field as the recordset's table declares it: a table written elsewhere may declare it
// otherwise.
platform::dao::FieldType TableFieldType(const platform::dao::Recordset& rs, const QString& field);

// A stored value as its grid cell shows it: a number in the plain number-to-text form (240 as "240",
// 0.5 as "0.5", never with a leading blank), a Single with every digit it needs to be written back as
// itself ("175.00001"), text unchanged, Null as an empty cell.
QString CaseCellText(const QVariant& value);

// Numbers a file written elsewhere holds that no cell text carries back unchanged (an infinity, which shows
// as the text "inf" would; a whole number past a Double's digits), keyed by column and the text the cell
// shows, so that writing the grid back stores them as they were, wherever their rows have moved. A text
// that two different stored values show in one column is left out: the cell is then written as it reads.
class StoredCellValues {
public:
    void Keep(int column, const QString& text, const QVariant& stored);
    // A text of the column that another cell shows for a value it carries itself.
    void Shown(int column, const QString& text);
    // The stored value behind the cell's text, or nothing when the text carries it itself.
    std::optional<QVariant> Find(int column, const QString& text) const;

private:
    std::map<std::pair<int, QString>, QVariant> kept_;
    std::set<std::pair<int, QString>> ambiguous_;
};

class CaseTableGrid : public CaseGridView {
public:
    // Every record of the case table of an open database, sorted by 順.
    static CaseTableGrid Load(platform::dao::Database& db, const QString& table = CaseTableName);

    // Rows 1..RowCount(), columns 0..45 (column 0 shows the row number); any other cell is empty.
    QString TextMatrix(int row, int column) const override;
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const StoredCellValues& StoredValues() const { return stored_; }

private:
    std::vector<QStringList> rows_;  // cells of columns 1..45
    StoredCellValues stored_;
};

}  // namespace quorvel
