// Reads the items of a settings file the way the Input # statement reads them.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::text {

// Items are separated by a comma or a line end, with any blanks around them; numbers are also ended by
// a blank, so " .855          200 " holds two numbers. Blanks and line ends before an item are skipped,
// except that a comma followed by a line end closes an empty item ("a,\r\nb" holds "a", "" and "b").
//
//   auto reader = InputReader::fromCp932(bytes);   // nothing when the bytes are not code page 932
//   std::optional<double> scale = reader->readNumber();
class InputReader {
public:
    explicit InputReader(QString text);
    static std::optional<InputReader> fromCp932(const QByteArray& bytes);

    // The next item as text: in double quotes, everything up to the closing quote (the rest up to the
    // separator is dropped); otherwise everything up to the next comma or line end, blanks trimmed off
    // its end. Nothing at the end of the data.
    std::optional<QString> readText();

    // The next item as a number ("200", ".855", "-1.5E+03", "&HFF"). Nothing at the end of the data,
    // and nothing when the item is not a number ("abc", "1.2x", a quoted text), so that callers can
    // fall back to their defaults; the item is consumed either way.
    std::optional<double> readNumber();

    // The rest of the current line without its end (Line Input #); nothing at the end of the data.
    std::optional<QString> readLine();

    // True when only blanks and line ends are left.
    bool atEnd() const;

private:
    bool skipToItem();     // skips blanks and line ends; false at the end of the data
    void skipSeparator();  // blanks, then one comma or one line end
    bool atLineEnd() const;
    QChar peek() const { return m_text[m_pos]; }
    bool more() const { return m_pos < m_text.size(); }

    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterComma = false;  // the last separator was a comma
};

}  // namespace platform::text
