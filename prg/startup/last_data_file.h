// The last-project file "Lad.dat" in the data folder: the data name and the folder of the project that
// was created, opened or saved under a new name last, as two quoted texts ("name","folder" CR LF).
#pragma once

#include "prg/state/program_state.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::files {
class FileOps;
}

namespace quorvel {

inline const QString kLastDataFileName = QStringLiteral("Lad.dat");

// The two texts of the file as they stand; missing ones are empty. Nothing when the bytes are not code
// page 932 or hold no item at all.
struct LastDataEntry {
    QString Name;
    QString Folder;
    int ItemCount = 0;
};
std::optional<LastDataEntry> ParseLastDataFile(const QByteArray& bytes);

// Reads the file at LastDataRecordPath: DataMdbName = the name without its outer blanks + ".mdb",
// DataFolder = the folder likewise. True when that project file exists; when it does not (or the name is
// empty), the last-project file is deleted and both values stay as read. A missing or unreadable file, or
// one without its folder item (the start-up upgrade repairs that), gives empty values and false.
bool RestoreLastData(ProgramState& state, platform::files::FileOps& files);

// Given an empty text, deletes the file at LastDataRecordPath (other texts are not used by the program).
void WriteLastData(ProgramState& state, platform::files::FileOps& files, const QString& text);

// Creates or replaces dataFolder/Lad.dat with Files.CurDataName and Files.CurFolder. False, and no file
// written, when a text cannot be encoded in code page 932 or holds a double quote (it would not read back).
bool WriteLastDataFile(const ProgramState& state, platform::files::FileOps& files, const QString& dataFolder);

// Reads dataFolder/Lad.dat into Files.CurDataName and Files.CurFolder as they stand (no trimming); when the
// file is missing or unreadable, they become "" and dataFolder, and a missing or empty folder item also
// gives dataFolder. Then DataMdbName = CurDataName + ".mdb" and DataFolder = CurFolder.
void ReadLastDataFile(ProgramState& state, const platform::files::FileOps& files, const QString& dataFolder);

}  // namespace quorvel
