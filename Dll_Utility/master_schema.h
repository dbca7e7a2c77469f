// The nine master tables' definitions: fields in the order they are created, with their types, and the
// primary index "No" on every table but 鋼材M and 固定荷重M (whose No repeats across classes).
#pragma once

#include "platform/dao/table_def.h"

namespace dravelin {

// The definition of kind 1..9 under the given table name.
platform::dao::TableDef MasterTableDef(int kind, const QString& tableName);

}  // namespace dravelin
