// The folder set of an installation: <maker>/<product>/prg is the program folder, with dat (projects)
// and tmp (working copies, page images) beside it and the master folder <maker>/mas.
// Example: /x/Vemlo/Quorvel/prg -> /x/Vemlo/Quorvel/dat, /x/Vemlo/Quorvel/tmp, /x/Vemlo/mas.
#pragma once

#include <QString>

namespace quorvel {

// The path cut before its first "/prg" (found without regard to case), then "/dat" or "/tmp".
// Empty when the path has no "/prg".
QString DatFolderOf(const QString& path);
QString TmpFolderOf(const QString& path);

// The path up to and including the first folder "/vemlo" (any case; the path's own case is kept),
// then "/mas". Empty when the path has no "/vemlo".
QString MasterFolderPath(const QString& path);

// Makes the path the current folder when it is not already.
void RestoreCurrentDir(const QString& path);

// The path cut after the first "quorvel" or "vemlo" (any case); empty when it has none.
QString ProductFolderOf(const QString& path);
QString MakerFolderOf(const QString& path);

// True when the cuts above fall on the installation's own folders: the product folder is the program
// folder's parent and the maker folder its grandparent. Otherwise the folder functions would point
// somewhere unrelated, and start-up must not read or write there.
bool HasInstallationShape(const QString& programFolder);

}  // namespace quorvel
