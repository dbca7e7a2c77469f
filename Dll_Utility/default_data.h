// Filling empty master tables with the shipped rows: three tables from the default text files under
// "..\..\mas\BaseText\", three from data built in. Each loader opens its table and does nothing when
// it already holds a record (the table then stays open until the next open). Errors are not trapped:
// rows already written stay, and the error ends the loader.
#pragma once

#include "Dll_Utility/master_tables.h"
#include "platform/files/file_ops.h"

#include <QString>

namespace dravelin {

// Relative to the process's current folder (the client's program folder).
inline const QString kDefaultTextFolder = QStringLiteral("../../mas/BaseText/");
inline const QString kLiveLoadFile = QStringLiteral("積載荷重.txt");
inline const QString kDeadLoadFile = QStringLiteral("固定荷重.txt");
// "鋼材材種01.txt" … "鋼材材種20.txt".
QString SteelSectionFileName(int classNo);

inline constexpr int kMaxDeadLoadClass = 25;  // 分類CD of 固定荷重M: 0 to 25

class DefaultLoaders {
public:
    // textFolder: the folder of the default text files, e.g. the program folder + "/../../mas/BaseText".
    DefaultLoaders(MasterTables& tables, const platform::files::FileOps& files, QString textFolder);

    // The six loaders in the order the verification runs them.
    void LoadAll();

    void LoadDefaultLiveLoads();
    void LoadDefaultClients();
    void LoadDefaultSteelClasses();
    void LoadDefaultSteelSections();
    void LoadDefaultBuildingParts();
    void LoadDefaultDeadLoads();

private:
    // Opens the kind's table; true when it is empty and so to be filled.
    bool openEmpty(int kind);
    // Runs a loader's writes as one batch for speed; what was written is kept when it fails.
    template <class Writes> void batched(Writes&& writes);
    QString textFile(const QString& name) const;

    MasterTables& m_tables;
    const platform::files::FileOps& m_files;
    QString m_textFolder;
};

}  // namespace dravelin
