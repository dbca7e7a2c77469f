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
        nameFilters << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return nameFilters;
}

}  // namespace platform::forms
