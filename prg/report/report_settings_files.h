// The report's two settings files: the report font "..\dat\ftn.dat" (one number, 1 to 4) and the
// shear-check output options "QchRep.dat" in the program folder (screen, then print; 1 = on).
// Both are one line of print output: " 1 " for font 1; " 1" + blanks to column 14 + " 0 " for 1 and 0.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace platform::files {
class FileOps;
}

namespace quorvel {

QString FontFilePath(const QString& appPath);
QString ShearOptionsPath(const QString& appPath);

// The font number in the file; nothing when the file is missing. A file without a font number from
// 1 to 4 gives font 1, so the window always opens with one of its fonts.
std::optional<std::int16_t> ReadFontChoice(const platform::files::FileOps& files, const QString& path);
bool WriteFontChoice(platform::files::FileOps& files, const QString& path, std::int16_t fontChoice);

struct ShearOptions {
    std::int16_t OnScreen = 1;  // check-box values: 1 = output the shear check, 0 = not
    std::int16_t OnPrint = 1;
};

// The two options in the file; nothing when the file is missing. An item that is not 0 or 1 counts as
// 1, the value a missing file gives.
std::optional<ShearOptions> ReadShearOptions(const platform::files::FileOps& files, const QString& path);
bool WriteShearOptions(platform::files::FileOps& files, const QString& path, const ShearOptions& options);

}  // namespace quorvel
