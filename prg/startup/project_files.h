// Module 実行データ管理: the project-file life cycle. A project is one database file in a project
// folder; the program edits only its working copy "TR_" + file name in the work folder and copies it
// back on save. New, open, save, save as and the save-or-discard prompt live here, with the schema
// build of a new database and the header record.
//
// One object lives as long as the main window; it keeps the module's state (the current names in
// ProgramState::Files, its copies of the header and the modified flag, the last answer) between calls.
// The main window passes ProgramState's members as the by-reference arguments.
//
// When a routine returns false, the old project is untouched and still open, except where New or Open
// had already let the prompt save or discard the old working copy and then failed: the routine then
// leaves no project open (dataName and the other names empty, modified 0), and the main window must
// empty its case grid. A non-empty dataName after false means the old project stayed open.
#pragma once

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "prg/startup/project_header.h"
#include "prg/startup/schema_reader.h"
#include "prg/state/program_state.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform::files {
class FileOps;
}
namespace platform::forms {
class MessageBoxes;
class FileDialogs;
struct ChosenFile;
}  // namespace platform::forms

namespace quorvel {

// A project is edited as its working copy in the work folder: this prefix + the project's file name.
inline const QString kWorkingCopyPrefix = QStringLiteral("TR_");
inline QString WorkingCopyName(const QString& dataName) { return kWorkingCopyPrefix + dataName; }

struct ProjectFileServices {
    platform::forms::MessageBoxes& Boxes;
    platform::files::FileOps& Files;
    platform::forms::FileDialogs& Dialogs;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    QString ShortDateForm = kShortDateForm;
};

class 実行データ管理 {
public:
    実行データ管理(ProgramState& state, ProjectFileServices services);

    // Builds a new project database from the schema file and leaves it only as its working copy
    // "TR_" + name in the work folder. The schema and the project folder are checked first; on any
    // failure nothing is left behind in the project folder.
    bool CreateDataFromSchema(const QString& appPath);

    // Reads (or, when the table is empty, creates) the header record of the working copy into the
    // program-wide header variables and the module's copies. False when there is no working copy.
    // Throws platform::dao::DaoError when the working copy is not a project database.
    bool ReadBasicData(const QString& workFolder, int mode);
    void OpenWorkTable(const QString& workFolder, const QString& tableName, const QString& fileName);
    void CloseWorkDatabase();

    bool CreateNewData(const QString& appPath, QString& dataNameNoExt, QString& dataName, QString& projectName,
                       QString& designer, QDate& created, QDate& updated, QString& memo, std::int16_t& modified,
                       std::int16_t& collapse);
    // reopen != 0 opens the last project (DataMdbName in DataFolder) without a dialog or a prompt.
    bool OpenDataFile(const QString& appPath, QString& dataName, QString& dataNameNoExt, QString& projectName,
                      std::int16_t& modified, int reopen);
    QString DataNameFromFile();
    bool LoadDataFile(const QString& appPath, QString& sourcePath, QString& dataName, QString& dataNameNoExt,
                      QString& projectName, std::int16_t& modified);
    bool SaveData(const QString& appPath, QString& folder, QString& dataName, std::int16_t& modified);
    bool SaveDataAs(const QString& appPath, QString& folder, QString& dataName, std::int16_t& modified);
    // Save as to a file already chosen: SaveDataAs after its dialog. The chosen file's folder becomes the
    // project folder; false (after a warning) when the name is refused or the files cannot be written.
    bool SaveDataAsChosen(const QString& appPath, QString& folder, QString& dataName,
                          const platform::forms::ChosenFile& chosen);
    // The save-as dialog for cases typed before any project: in the data folder, proposing the name a new
    // project would get. Nothing when the user cancelled.
    std::optional<platform::forms::ChosenFile> AskFileForUnfiledData(const QString& appPath);
    // A working copy's name ("TR_…") cannot be saved as: the warning, and true.
    bool RefuseSaveAsName(const platform::forms::ChosenFile& chosen);
    // 6 (Yes: saved, or nothing to save), 7 (No: discarded) or 2 (Cancel, also when saving failed).
    int ConfirmSaveData(const QString& appPath, const std::int16_t& modified, const QString& closingName);

    // Module state.
    ProjectHeader Header;       // the module's copies of the header values
    std::int16_t Modified = 0;  // the module's copy of the modified flag
    int LastAnswer = 0;         // the answer of the last box the module showed
    platform::dao::Database dbWork;
    platform::dao::Recordset rsWork;

private:
    // The chosen file, or nothing when the dialog was cancelled.
    std::optional<platform::forms::ChosenFile> AskFileToOpen();
    std::optional<platform::forms::ChosenFile> AskFileToSaveAs(const QString& folder, const QString& fileName);

    std::optional<ProjectHeader> StageWorkingCopy(const QString& workFolder, const QString& sourcePath,
                                                  const QString& fileName, const QString& dataName);
    void CommitLoaded(const QString& appPath, const ProjectHeader& header, QString& dataName, QString& dataNameNoExt,
                      QString& projectName, std::int16_t& modified);
    // Shows the schema's or the folder's messages and gives false when a new project cannot be built.
    bool CheckSchemaAndProjectFolder(const QString& appPath, SchemaReadResult& schema);
    bool ReplaceProjectFile(const QString& workFolder);
    void FallBackToNoProject(QString& dataNameNoExt, QString& dataName, QString& projectName, std::int16_t& modified);
    void SetHeader(const ProjectHeader& header);
    void Warn(const QString& text);
    QString WorkingCopyPath(const QString& workFolder, const QString& fileName) const;

    ProgramState& m_state;
    ProjectFileServices m_services;
};

}  // namespace quorvel
