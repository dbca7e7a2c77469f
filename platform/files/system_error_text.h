// What the user is told of a failed file operation: the system's reason in Japanese, and the file named by
// its place rather than by the machine's path.
#pragma once

#include <QString>

namespace platform::files {

// The system's reason for a failure, from its error number (errno): "ディスクの空き容量が不足しています。".
QString SystemErrorText(int errorNumber);

// A file named by the folder it lies in and its own name: "/home/a/Vemlo/Quorvel/tmp/1.pct" gives
// "tmp の 1.pct"; a file at the root is named alone.
QString PlaceOf(const QString& path);

}  // namespace platform::files
