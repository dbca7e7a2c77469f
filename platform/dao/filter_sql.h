// Filter and Sort texts of a recordset (e.g. "分類CD=12 And 区分CD <> 99", "順 ASC") turned into SQL
// with every literal bound as a parameter and every field name checked and quoted.
#pragma once

#include "platform/dao/table_def.h"

#include <QVariantList>

namespace platform::dao::detail {

struct SqlFragment {
    QString Sql;
    QVariantList Params;  // bound to ?firstParam, ?firstParam+1, ...
};

// A filter: comparisons (= <> < > <= >=), Is [Not] Null, [Not] Like with * and ? wildcards,
// [Not] In (...), [Not] Between ... And ..., joined by And, Or, Not and parentheses. Literals:
// numbers, 'text' or "text", #date#, True, False. Field names bare or in [brackets], matched
// without regard to case; columns are written as alias."name". A literal compared with a Single
// field is rounded to single precision, so "r = 12.3" finds the stored 12.3.
// 3075 for a syntax error, 3061 for a name that is not a field.
SqlFragment FilterToSql(const QString& filter, const QList<FieldDef>& fields, const QString& alias, int firstParam,
                        const QString& source);

// A sort: field names separated by commas, each optionally followed by ASC or DESC.
QString SortToSql(const QString& sort, const QList<FieldDef>& fields, const QString& alias, const QString& source);

}  // namespace platform::dao::detail
