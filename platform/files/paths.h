// Paths of the installation tree. The program resolves every relative path against its program folder,
// and finds fixed names without regard to case, as the desktop file system it was written for did.
#pragma once

#include <QString>
#include <optional>

namespace platform::files {

// Folders relative to the program folder ("…/prg"), used as prefixes: kWorkFolder + "1.pct".
inline const QString kWorkFolder = QStringLiteral("../tmp/");
inline const QString kDataFolder = QStringLiteral("../dat/");
inline const QString kMasterFolder = QStringLiteral("../../mas/");
inline const QString kImageFolder = QStringLiteral("../img/");

// The relative path resolved against the program folder (an absolute path stays as it is), cleaned of
// "." and "..", each existing part found without regard to case: ("/x/Quorvel/prg", "../dat/lad.dat")
// gives "/x/Quorvel/dat/Lad.dat" when that file exists.
QString InProgramFolder(const QString& programFolder, const QString& relative);

// The path with every part that exists under another letter case spelt as on disk. The parts from
// the first one that is not found on are kept as given, so a file about to be made keeps its name.
// A relative path is taken from the current folder and comes back absolute.
QString ResolveNoCase(const QString& path);

// The entry of the folder whose name equals the name without regard to case (the exact spelling first),
// as a full path; nothing when there is none.
std::optional<QString> FindNoCase(const QString& folder, const QString& name);

// The last part of a path: "/x/dat/a.mdb" -> "a.mdb"; "" for "/x/dat/".
QString FileNameOf(const QString& path);

}  // namespace platform::files
