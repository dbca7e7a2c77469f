#include "platform/text/print_line.h"

#include "platform/text/cp932.h"
#include "platform/text/number_text.h"

namespace platform::text {

PrintLine& PrintLine::add(float value) { return addNumberText(Str(value)); }
PrintLine& PrintLine::add(double value) { return addNumberText(Str(value)); }
PrintLine& PrintLine::add(std::int16_t value) { return addNumberText(Str(value)); }
PrintLine& PrintLine::add(std::int32_t value) { return addNumberText(Str(value)); }

PrintLine& PrintLine::addNumberText(const QString& text) { return add(text + QLatin1Char(' ')); }

PrintLine& PrintLine::add(const QString& text)
{
    const std::optional<int> width = cp932Width(text);
    if (!width)
        m_encodable = false;
    m_text += text;
    m_column += width.value_or(static_cast<int>(text.size()));
    return *this;
}

PrintLine& PrintLine::nextZone()
{
    const int next = (m_column / kZoneWidth + 1) * kZoneWidth;
    m_text += QString(next - m_column, QLatin1Char(' '));
    m_column = next;
    return *this;
}

std::optional<QByteArray> PrintLine::bytes(bool newLine) const
{
    if (!m_encodable)
        return std::nullopt;
    std::optional<QByteArray> out = encodeCp932(m_text);
    if (out && newLine)
        out->append("\r\n");
    return out;
}

}  // namespace platform::text
