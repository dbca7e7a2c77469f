// How a field's DAO type is kept in the table (the column's declared type) and how values cross
// between the program (QVariant) and storage (NULL, integer, real or text).
#pragma once

#include "platform/dao/table_def.h"

#include <QVariant>
#include <optional>

namespace platform::dao {

// The declared column type that records the field's type, e.g. "SMALLINT", "FLOAT4", "TEXT(255)".
QString DeclaredType(const FieldDef& field);

// The field type (and text size) that a declared column type stands for; tables made elsewhere
// are read by the type's affinity.
FieldDef FieldFromDeclaredType(const QString& name, const QString& declared);

// The value to store for a field: an invalid QVariant for Null, else a qlonglong, double or QString.
// Numbers are rounded to the field's type (Single to float, Integer and Long half to even) and
// range-checked; text is checked against the field's size. Throws DaoError 3349, 3163 or 3421.
QVariant ToStorage(const QVariant& value, const FieldDef& field, const QString& source);

// The number a field of a number type keeps of `value`: a Single the nearest float, a whole-number field
// the number itself, a Double the number itself. Nothing when it keeps none of it: a number beyond its
// range, a fraction in a whole-number field (which ToStorage would round to another number), or a number
// other than zero that a Single keeps as zero.
std::optional<double> KeptNumber(double value, FieldType type);

// The value read from storage as the program sees it: Null as an invalid QVariant, Integer as
// qint16, Long as qint32, Single as float, Double as double, Boolean as bool, Date as QDate (or
// QDateTime when a time of day is stored), Text and Memo as QString.
QVariant FromStorage(const QVariant& stored, const FieldDef& field);

}  // namespace platform::dao
