#include "platform/forms/grid_format.h"

#include <QLocale>

namespace platform::forms {

Qt::Alignment GridCellAlignment(int code, const QString& text)
{
    if (code == kAlignGeneral) {
        bool number = false;
        QLocale::c().toDouble(text.trimmed(), &number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    if (code < kAlignLeftTop || code > kAlignRightBottom)
        return Qt::AlignLeft | Qt::AlignVCenter;
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

GridFormat ParseGridFormat(const QString& formatString)
{
    GridFormat format;
    const qsizetype semicolon = formatString.indexOf(u';');
    const QString columnPart = semicolon < 0 ? formatString : formatString.left(semicolon);
    const QString rowPart = semicolon < 0 ? QString() : formatString.mid(semicolon + 1);

    if (!columnPart.isEmpty()) {
        format.hasColumns = true;
        for (const QString& entry : columnPart.split(u'|')) {
            GridFormatColumn column{entry, -1};
            if (!entry.isEmpty()) {
                const QChar mark = entry.front();
                const int alignment = mark == u'<'   ? kAlignLeftCenter
                                      : mark == u'^' ? kAlignCenterCenter
                                      : mark == u'>' ? kAlignRightCenter
                                                     : -1;
                if (alignment >= 0)
                    column = {entry.mid(1), alignment};
            }
            format.columns.push_back(column);
        }
    }
    if (!rowPart.isEmpty()) {
        format.hasRows = true;
        const QStringList labels = rowPart.split(u'|');
        format.rows.assign(labels.begin(), labels.end());
    }
    return format;
}

}  // namespace platform::forms
