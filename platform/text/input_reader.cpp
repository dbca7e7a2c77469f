#include "platform/text/input_reader.h"

#include "platform/text/cp932.h"
#include "platform/text/val.h"

#include <QRegularExpression>

namespace platform::text {
namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

InputReader::InputReader(QString text) : m_text(std::move(text)) {}

std::optional<InputReader> InputReader::fromCp932(const QByteArray& bytes)
{
    std::optional<QString> text = decodeCp932(bytes);
    if (!text)
        return std::nullopt;
    return InputReader(std::move(*text));
}

bool InputReader::atLineEnd() const { return more() && isLineEnd(peek()); }

bool InputReader::skipToItem()
{
    while (more() && isBlank(peek()))
        ++m_pos;
    // A comma right before a line end closes an empty item: the line end is that item's separator.
    if (m_afterComma && atLineEnd())
        return true;
    while (more() && (isBlank(peek()) || isLineEnd(peek())))
        ++m_pos;
    return more();
}

bool InputReader::atEnd() const
{
    for (qsizetype i = m_pos; i < m_text.size(); ++i)
        if (!isBlank(m_text[i]) && !isLineEnd(m_text[i]))
            return false;
    return true;
}

void InputReader::skipSeparator()
{
    m_afterComma = false;
    while (more() && isBlank(peek()))
        ++m_pos;
    if (!more())
        return;
    if (peek() == QLatin1Char(',')) {
        ++m_pos;
        m_afterComma = true;
    } else if (peek() == QLatin1Char('\r')) {
        ++m_pos;
        if (more() && peek() == QLatin1Char('\n'))
            ++m_pos;
    } else if (peek() == QLatin1Char('\n')) {
        ++m_pos;
    }
}

std::optional<QString> InputReader::readText()
{
    if (!skipToItem())
        return std::nullopt;
    QString item;
    if (peek() == QLatin1Char('"')) {
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        const qsizetype stop = close < 0 ? m_text.size() : close;
        item = m_text.mid(m_pos + 1, stop - m_pos - 1);
        m_pos = close < 0 ? stop : stop + 1;
        // Whatever stands between the closing quote and the separator is not part of the item.
        while (more() && peek() != QLatin1Char(',') && !isLineEnd(peek()))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (more() && peek() != QLatin1Char(',') && !isLineEnd(peek()))
            ++m_pos;
        item = m_text.mid(start, m_pos - start);
        while (!item.isEmpty() && isBlank(item.back()))
            item.chop(1);
    }
    skipSeparator();
    return item;
}

std::optional<double> InputReader::readNumber()
{
    if (!skipToItem())
        return std::nullopt;
    if (peek() == QLatin1Char('"')) {
        readText();
        return std::nullopt;
    }
    const qsizetype start = m_pos;
    while (more() && peek() != QLatin1Char(',') && !isLineEnd(peek()) && !isBlank(peek()))
        ++m_pos;
    const QString item = m_text.mid(start, m_pos - start);
    skipSeparator();

    static const QRegularExpression number(
        QStringLiteral(R"(^(?:[+-]?(?:\d+\.?\d*|\.\d+)(?:[EeDd][+-]?\d+)?|&[Hh][0-9A-Fa-f]+|&[Oo][0-7]+)$)"));
    if (!number.match(item).hasMatch())
        return std::nullopt;
    return ValChecked(item);
}

std::optional<QString> InputReader::readLine()
{
    if (!more())
        return std::nullopt;
    m_afterComma = false;
    const qsizetype start = m_pos;
    while (more() && !isLineEnd(peek()))
        ++m_pos;
    const QString line = m_text.mid(start, m_pos - start);
    if (more() && peek() == QLatin1Char('\r'))
        ++m_pos;
    if (more() && peek() == QLatin1Char('\n'))
        ++m_pos;
    return line;
}

}  // namespace platform::text
