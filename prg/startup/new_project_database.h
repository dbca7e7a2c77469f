// What a new project database is built from and named: the schema file in the master folder and the
// first free name "新しいデータ", "新しいデータ(1)", ... in the project folder.
#pragma once

#include "prg/startup/schema_reader.h"

#include <QString>

namespace platform::files {
class FileOps;
}

namespace quorvel {

inline const QString kSchemaFileName = QStringLiteral("bpldbtf.dat");

// The schema file of the installation whose program folder is appPath, read and checked. A missing
// file fails with its own message (its path & "が見つからない。").
SchemaReadResult ReadSchemaFile(const platform::files::FileOps& files, const QString& appPath);

// The first data name whose file (name + ".mdb") does not exist in the folder. Only that folder counts.
QString ChooseNewDataName(const platform::files::FileOps& files, const QString& projectFolder);

}  // namespace quorvel
