// Code page 932 (the Japanese Windows code page) for every text file the program reads or writes.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::text {

// The text in code page 932, or nothing when a character has no code in it or would read back as a
// different character (look-alikes such as "〜" U+301C or "¥"): a file must never receive a silently
// replaced character.
std::optional<QByteArray> encodeCp932(const QString& text);

// The text of code page 932 bytes, or nothing when the bytes are not valid code page 932.
std::optional<QString> decodeCp932(const QByteArray& bytes);

// How many bytes (print columns) the text takes in code page 932, or nothing when it cannot be encoded.
std::optional<int> cp932Width(const QString& text);

}  // namespace platform::text
