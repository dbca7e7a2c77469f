// A set of records of one table, walked with a current record: BOF/EOF, moves, exact count,
// AddNew/Edit/Update/Delete, fields by name. Records come in the order they were stored; Sort and
// Filter take effect in the recordset that OpenRecordset() opens from this one:
//     rs.SetSort("順"); Recordset sorted = rs.OpenRecordset();
// A recordset belongs to the Database it was opened from and is unusable (3420) once that is closed,
// so the Database object must outlive the recordsets in use.
#pragma once

#include "platform/dao/table_def.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace platform::dao {

namespace detail {
class Connection;
}

class Recordset {
public:
    Recordset();  // a closed recordset
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool IsOpen() const;
    void Close();
    QString Name() const;  // the table's name

    // Position. Both Bof and Eof are true for an empty recordset. Moves drop a pending AddNew or Edit.
    bool Bof() const;
    bool Eof() const;
    void MoveFirst();         // 3021 when empty
    void MoveLast();          // 3021 when empty
    void MoveNext();          // 3021 at EOF
    void MovePrevious();      // 3021 at BOF
    int RecordCount() const;  // exact at all times

    // Fields in table order; names are matched without regard to case (3265 for an unknown name).
    int FieldCount() const;
    QString FieldName(int index) const;
    FieldDef Field(int index) const;
    QStringList FieldNames() const;
    bool HasField(const QString& name) const;

    // The current record's value (Null = invalid QVariant); during AddNew or Edit the value being
    // written. 3021 without a current record, 3167 on a deleted one. Types: see FromStorage; a Single
    // comes as float, to be written as a float (QVariant::toString would widen it to 12.300000190734863).
    QVariant Value(const QString& name) const;
    QVariant Value(int index) const;
    // The current record's value as the file holds it, not converted to the field's type (Null, a whole
    // number, a real or a text): what a check of a damaged or hand-written file reads.
    QVariant StoredValue(const QString& name) const;
    // Sets a field of the record being added or edited (3020 otherwise). The value is converted to
    // the field's type at once: 3421 when it cannot be, 3349 when out of range, 3163 when too long.
    void SetValue(const QString& name, const QVariant& value);
    void SetValue(int index, const QVariant& value);
    // Sets a field to a value as the file is to hold it, unconverted: what a file held that its field's
    // type cannot (a text in a number column, a number beyond the field's range) is written back as read.
    void SetStoredValue(const QString& name, const QVariant& stored);

    // AddNew: a new record, all fields Null, appended at the end on Update; the current record stays.
    void AddNew();
    // Edit: change the current record.
    void Edit();
    // Writes the record being added or edited (3020 when none). On failure (3022 duplicate key,
    // 3058 Null in the primary index) the record stays pending for CancelUpdate or another try.
    void Update();
    void CancelUpdate();
    bool IsEditing() const;
    // Deletes the current record; it stays current, and unreadable (3167), until the next move.
    void Delete();

    // Sort ("順", "No DESC, 順") and Filter ("分類CD=12 And 区分CD <> 99") of the next OpenRecordset.
    QString Sort() const;
    void SetSort(const QString& sort);
    QString Filter() const;
    void SetFilter(const QString& filter);
    // A new recordset of this one's records that pass the filter, in sort order (ties and no sort:
    // this one's order), positioned on its first record.
    Recordset OpenRecordset() const;

private:
    friend class Database;
    Recordset(std::shared_ptr<detail::Connection> conn, const QString& table);

    struct State;
    State& Checked(const QString& source) const;
    std::unique_ptr<State> d_;
};

}  // namespace platform::dao
