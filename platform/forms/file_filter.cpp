#include "platform/forms/file_filter.h"

namespace platform::forms {

QStringList NameFiltersFromFilter(const QString& filter)
{
    QStringList parts = filter.split(u'|');
    if (!parts.isEmpty() && parts.back().isEmpty())
        parts.removeLast();  // the closing bar
    QStringList nameFilters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        patterns.replace(u';', u' ');
        if (patterns.isEmpty())
            patterns = QStringLiteral("*");
        // A description that already ends in its patterns, "データ(*.mdb)", is shown as it stands: the
        // dialog finds the patterns in it, and writing them twice reads "データ(*.mdb) (*.mdb)".
        const QString shown = u'(' + patterns + u')';
        nameFilters << (parts[i].endsWith(shown) ? parts[i] : parts[i] + u' ' + shown);
    }
    return nameFilters;
}

}  // namespace platform::forms
