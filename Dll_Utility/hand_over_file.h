// The one-line hand-over file "..\dat\trans.txt" by which the class tells the maintenance window which
// table of which database to open: the kind as Print # writes a number (a blank or "-", the digits,
// one blank), the folder, a comma, the file name; code page 932, CR LF. A folder the reader could not
// give back as it stands (empty, with a comma, with blanks at an end) is written in double quotes.
#pragma once

#include "platform/files/file_ops.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace dravelin {

// Relative to the process's current folder (the client's program folder).
inline const QString kHandOverFile = QStringLiteral("../dat/trans.txt");

struct HandOver {
    std::int16_t Kind = 0;
    QString MasDir;
    QString MasName;
};

// The file's bytes; nothing when the folder or the name cannot be written in code page 932, the name
// holds a line break, or a folder that needs quotes holds a double quote.
std::optional<QByteArray> HandOverBytes(const HandOver& handOver);

// Reads the line back as Input # does: the leading number as the kind, the text up to the first comma
// (or the quoted text) as the folder, the rest of the line as the file name (a missing one as "").
// Nothing when the bytes are not code page 932 or the kind is missing or not a 16-bit number.
std::optional<HandOver> ParseHandOver(const QByteArray& bytes);

// Writes the file below programFolder (replacing it). ComError 76 (path not found) when it cannot be
// written, 5 when a name cannot be written in code page 932.
void WriteHandOverFile(platform::files::FileOps& files, const QString& programFolder, const HandOver& handOver);

// Reads the file below programFolder; ComError 53 when it is missing, 62 when it is cut short or unreadable.
HandOver ReadHandOverFile(const platform::files::FileOps& files, const QString& programFolder);

// The database file that folder and name give: folder & "\" & name, a relative folder taken from the
// program folder, backslashes read as folder separators, each part found without regard to case.
QString ResolveMasterPath(const QString& programFolder, const QString& masDir, const QString& masName);
// The folder alone, resolved the same way.
QString ResolveMasterFolder(const QString& programFolder, const QString& masDir);

}  // namespace dravelin
