#include "Dll_Utility/master_table_kind.h"

namespace dravelin {

QString MasterTableName(int kind)
{
    static const QStringList names{
        QStringLiteral("積載荷重M"), QStringLiteral("取引先M"),       QStringLiteral("継手M"),
        QStringLiteral("ピン仕口M"), QStringLiteral("剛仕口M"),       QStringLiteral("鋼材分類M"),
        QStringLiteral("鋼材M"),     QStringLiteral("建築物の部分M"), QStringLiteral("固定荷重M")};
    return IsMasterKind(kind) ? names.at(kind - 1) : QString();
}

}  // namespace dravelin
