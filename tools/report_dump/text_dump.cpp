#include "tools/report_dump/text_dump.h"

#include "platform/text/format.h"
#include "platform/text/number_text.h"

namespace quorvel::tools {

QStringList ReportTextLines(const platform::surface::RecordingSurface& recording)
{
    const QString mm = QStringLiteral("0.00");
    const QChar tab = QLatin1Char('\t');
    QStringList lines;
    for (const auto& t : recording.Texts)
        lines << QString::number(t.Page) + tab + platform::text::Format(t.X, mm) + tab +
                     platform::text::Format(t.Y, mm) + tab + platform::text::CStr(t.FontSize) + tab + t.Text;
    return lines;
}

}  // namespace quorvel::tools
