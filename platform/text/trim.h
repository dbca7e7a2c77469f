// Trim, LTrim and RTrim as the program's text functions have them: only the blank (U+0020) is removed,
// so a full-width blank or a tab stays part of the text.
#pragma once

#include <QString>

namespace platform::text {

QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

}  // namespace platform::text
