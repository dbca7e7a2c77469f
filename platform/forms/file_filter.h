// The dialogs' filter text "description|pattern|..." turned into the name filters of the file dialog.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::forms {

// One name filter per description and pattern pair: "データ|*.mdb|" gives "データ (*.mdb)", and a description
// that already ends in its patterns stays as it is ("データ(*.mdb)|*.mdb|" gives "データ(*.mdb)").
// Patterns joined by ';' become blank-separated; a description without a pattern filters nothing out.
QStringList NameFiltersFromFilter(const QString& filter);

}  // namespace platform::forms
