// One line of a settings file written the way the Write # statement writes it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform::text {

// Items are separated by commas; a text is enclosed in double quotes, a number written plainly
// (Str without its blank: ".855", "-2", "200"). The line ends with CR LF.
//
//   WriteLine().add(QStringLiteral("新しいデータ")).add(QStringLiteral("/home/u/Vemlo/Quorvel/dat")).bytes()
//   -> "新しいデータ","/home/u/Vemlo/Quorvel/dat" CR LF   (in code page 932)
class WriteLine {
public:
    WriteLine& add(float value);
    WriteLine& add(double value);
    WriteLine& add(std::int16_t value);
    WriteLine& add(std::int32_t value);
    WriteLine& add(const QString& text);

    const QString& text() const { return m_text; }

    // The line in code page 932 with CR LF; nothing when a text cannot be encoded.
    std::optional<QByteArray> bytes() const;

private:
    WriteLine& addItem(const QString& item);

    QString m_text;
    bool m_first = true;
};

}  // namespace platform::text
