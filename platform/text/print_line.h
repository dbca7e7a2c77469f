// One line of a settings file written the way the Print # statement writes it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform::text {

// Items are appended in order. A number is written as Str writes it (a blank or "-" in front) followed
// by one blank; a text as it stands. nextZone() stands for a comma between items: blanks up to the
// start of the next print zone (zones are 14 columns wide; a double-byte character takes two).
//
//   PrintLine().add(0.855f).nextZone().add(std::int16_t(200)).bytes()
//   -> " .855" + 9 blanks + " 200 " + CR LF   (the second number's sign blank is the 15th column)
class PrintLine {
public:
    PrintLine& add(float value);
    PrintLine& add(double value);
    PrintLine& add(std::int16_t value);
    PrintLine& add(std::int32_t value);
    PrintLine& add(const QString& text);
    PrintLine& nextZone();

    // The line as written so far, without its end.
    const QString& text() const { return m_text; }

    // The line in code page 932, ended by CR LF unless newLine is false (a trailing ";" in the
    // statement); nothing when a text cannot be encoded.
    std::optional<QByteArray> bytes(bool newLine = true) const;

private:
    PrintLine& addNumberText(const QString& text);

    static constexpr int kZoneWidth = 14;
    QString m_text;
    int m_column = 0;  // columns used, in code page 932 bytes
    bool m_encodable = true;
};

}  // namespace platform::text
