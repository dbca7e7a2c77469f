#include "platform/text/write_line.h"

#include "platform/text/cp932.h"
#include "platform/text/number_text.h"

namespace platform::text {

WriteLine& WriteLine::add(float value) { return addItem(plainText(value)); }
WriteLine& WriteLine::add(double value) { return addItem(plainText(value)); }
WriteLine& WriteLine::add(std::int16_t value) { return addItem(CStr(value)); }
WriteLine& WriteLine::add(std::int32_t value) { return addItem(CStr(value)); }
WriteLine& WriteLine::add(const QString& text) { return addItem(QLatin1Char('"') + text + QLatin1Char('"')); }

WriteLine& WriteLine::addItem(const QString& item)
{
    if (!m_first)
        m_text += QLatin1Char(',');
    m_first = false;
    m_text += item;
    return *this;
}

std::optional<QByteArray> WriteLine::bytes() const
{
    std::optional<QByteArray> out = encodeCp932(m_text);
    if (out)
        out->append("\r\n");
    return out;
}

}  // namespace platform::text
