// A report run's texts case by case: each case starts at its caption, the page footers left out (they
// follow the page count, which a case before them may change).
#pragma once

#include <QRegularExpression>
#include <QStringList>

#include "platform/surface/recording_surface.h"
#include "tools/report_dump/text_dump.h"

namespace quorvel::test {

inline QList<QStringList> TextsByCase(const platform::surface::RecordingSurface& surface, const QStringList& captions)
{
    static const QRegularExpression footer(QStringLiteral("^- \\d+ -$"));
    QList<QStringList> cases;
    for (const QString& line : tools::ReportTextLines(surface)) {
        const QString text = line.section(QLatin1Char('\t'), 4);
        if (footer.match(text).hasMatch())
            continue;
        if (cases.size() < captions.size() && text == captions.at(cases.size()))
            cases.append(QStringList());
        if (!cases.isEmpty())
            cases.last() << text;
    }
    return cases;
}

}  // namespace quorvel::test
