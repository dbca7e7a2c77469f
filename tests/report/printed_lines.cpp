#include "report/printed_lines.h"

#include <QFile>
#include <cmath>
#include <stdexcept>

namespace quorvel::test {

std::vector<PrintedLine> PrintedLinesOf(const QStringList& dumpRows)
{
    std::vector<PrintedLine> lines;
    float lineY = 0, lineSize = 0;
    for (const QString& row : dumpRows) {
        const QStringList f = row.split(QLatin1Char('\t'));
        if (f.size() < 5)
            continue;
        const int page = f[0].toInt();
        const float y = f[2].toFloat(), size = f[3].toFloat();
        const QString text = f.mid(4).join(QLatin1Char('\t'));
        const bool samePage = !lines.empty() && lines.back().page == page;
        if (samePage && size < lineSize && y < lineY && lineY - y < 2.0f) {
            lines.back().text += QStringLiteral("^(") + text.trimmed() + QStringLiteral(")");
        } else if (samePage && std::fabs(y - lineY) < 0.01f) {
            QString& joined = lines.back().text;
            if (!joined.endsWith(QLatin1Char(' ')) && !text.startsWith(QLatin1Char(' ')))
                joined += QLatin1Char(' ');
            joined += text;
        } else {
            lines.push_back({page, text});
            lineY = y;
            lineSize = size;
        }
    }
    return lines;
}

QStringList GoldenRows(const QString& goldenName)
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/tests/report/fixtures/") + goldenName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the golden text " + goldenName.toStdString());
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

}  // namespace quorvel::test
