// The ending every project file name has, the data name taken from a file name, and the folder of a
// file chosen in a dialog.
#pragma once

#include "platform/forms/file_dialogs_service.h"

#include <QString>

namespace quorvel {

inline const QString kProjectFileEnding = QStringLiteral(".mdb");

// The name with the ending, in any case ("x.MDB", "a.b.mdb").
inline bool HasProjectFileEnding(const QString& fileName)
{
    return fileName.endsWith(kProjectFileEnding, Qt::CaseInsensitive);
}

// A name given without the ending gets it ("本社" → "本社.mdb", "a.b" → "a.b.mdb").
inline QString WithProjectFileEnding(const QString& fileName)
{
    return HasProjectFileEnding(fileName) ? fileName : fileName + kProjectFileEnding;
}

// The data name: the file name less its ending; a name without the ending is the data name as it stands.
inline QString DataNameOf(const QString& fileName)
{
    return HasProjectFileEnding(fileName) ? fileName.chopped(kProjectFileEnding.size()) : fileName;
}

// The folder of a file chosen in a dialog: its path less the name and the separator before it.
inline QString FolderOf(const platform::forms::ChosenFile& chosen)
{
    return chosen.FileName.left(chosen.FileName.size() - chosen.FileTitle.size() - 1);
}

}  // namespace quorvel
