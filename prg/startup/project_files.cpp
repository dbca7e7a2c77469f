#include "prg/startup/project_files.h"

#include "platform/dao/dao_error.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/forms/file_dialogs_service.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/startup/folders.h"
#include "prg/startup/last_data_file.h"
#include "prg/startup/new_project_database.h"
#include "prg/startup/project_file_messages.h"
#include "prg/startup/project_file_name.h"

namespace quorvel {

namespace forms = platform::forms;
namespace msg = project_file_messages;

namespace {

const QString kBackupPrefix = QStringLiteral("BK_");

QString InFolder(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

}  // namespace

実行データ管理::実行データ管理(ProgramState& state, ProjectFileServices services)
    : m_state(state), m_services(std::move(services))
{}

QString 実行データ管理::WorkingCopyPath(const QString& workFolder, const QString& fileName) const
{
    return InFolder(workFolder, WorkingCopyName(fileName));
}

void 実行データ管理::Warn(const QString& text)
{
    LastAnswer = m_services.Boxes.MsgBox(text, forms::vbOKOnly | forms::vbExclamation, msg::kWarningTitle);
}

// ---- The save-or-discard prompt ----

int 実行データ管理::ConfirmSaveData(const QString& appPath, const std::int16_t& modified, const QString& closingName)
{
    const QString workFolder = TmpFolderOf(appPath);
    ReadLastDataFile(m_state, m_services.Files, DatFolderOf(appPath));
    const bool closingProgram = !closingName.isEmpty();
    if (closingProgram)
        m_state.Files.CurFileName = closingName;
    const QString& fileName = m_state.Files.CurFileName;
    const QString workingCopy = WorkingCopyPath(workFolder, fileName);

    int answer = forms::vbYes;
    if (modified == -1) {
        answer = m_services.Boxes.MsgBox(msg::SaveOrDiscard(closingProgram),
                                         forms::vbYesNoCancel | forms::vbInformation, msg::kConfirmTitle);
        LastAnswer = answer;
        if (answer == forms::vbYes && !ReplaceProjectFile(workFolder)) {
            // The calling command must not go on to discard what could not be saved.
            Warn(msg::SaveFailed());
            answer = forms::vbCancel;
        } else if (answer == forms::vbNo && !fileName.isEmpty()) {
            m_services.Files.Remove(workingCopy);
        }
    } else if (!fileName.isEmpty()) {
        m_services.Files.Remove(workingCopy);
    }
    RestoreCurrentDir(appPath);
    return answer;
}

// The prompt's Yes: the working copy replaces the project file, written beside it and renamed into
// place, so the project file exists whatever fails; the backup "BK_" is kept for the moment of the copy.
// The working copy is removed only when the project file holds it.
bool 実行データ管理::ReplaceProjectFile(const QString& workFolder)
{
    auto& files = m_services.Files;
    const QString& fileName = m_state.Files.CurFileName;
    const QString workingCopy = WorkingCopyPath(workFolder, fileName);
    if (fileName.isEmpty() || !files.FileExists(workingCopy))
        return false;

    const QString real = InFolder(m_state.DataFolder, fileName);
    const QString backup = InFolder(m_state.DataFolder, kBackupPrefix + fileName);
    if (files.FileExists(backup))
        files.Remove(backup);
    const bool backedUp = files.FileExists(real);
    if (backedUp && !files.Copy(real, backup))
        return false;

    if (!files.Copy(workingCopy, real)) {
        if (backedUp) {
            if (!files.FileExists(real))
                files.Copy(backup, real);
            if (files.FileExists(real))
                files.Remove(backup);
        }
        return false;
    }
    files.Remove(workingCopy);
    if (backedUp)
        files.Remove(backup);
    return true;
}

// ---- New ----

bool 実行データ管理::CreateNewData(const QString& appPath, QString& dataNameNoExt, QString& dataName,
                                   QString& projectName, QString& designer, QDate& created, QDate& updated,
                                   QString& memo, std::int16_t& modified, std::int16_t& collapse)
{
    m_state.Files.CurDataName = dataNameNoExt;
    m_state.Files.CurFileName = dataName;
    Header = ProjectHeader{projectName, designer, created, updated, memo, collapse};
    Modified = modified;

    const QString workFolder = TmpFolderOf(appPath);
    const QString dataFolder = DatFolderOf(appPath);
    ReadLastDataFile(m_state, m_services.Files, dataFolder);

    bool result = false;
    // A schema or folder that cannot give a new project stops New before the prompt discards anything.
    SchemaReadResult schema;
    if (CheckSchemaAndProjectFolder(appPath, schema)) {
        const int answer = ConfirmSaveData(appPath, modified, QString());
        if (answer == forms::vbYes || answer == forms::vbNo) {
            // From here the old working copy is gone: a failure leaves no project open.
            bool made = CreateDataFromSchema(appPath);
            if (made) {
                try {
                    made = ReadBasicData(workFolder, 1);
                } catch (const platform::dao::DaoError&) {
                    made = false;
                }
                if (!made)
                    m_services.Files.Remove(WorkingCopyPath(workFolder, m_state.Files.CurFileName));
            }
            if (made) {
                WriteLastDataFile(m_state, m_services.Files, dataFolder);
                dataNameNoExt = m_state.Files.CurDataName;
                dataName = m_state.Files.CurFileName;
                projectName = Header.工事名;
                designer = Header.設計者;
                created = Header.作成日;
                updated = Header.更新日;
                memo = Header.メモ;
                collapse = Header.崩壊時印刷;
                modified = 0;
                Modified = 0;
                result = true;
            } else {
                FallBackToNoProject(dataNameNoExt, dataName, projectName, modified);
            }
        }
    }
    RestoreCurrentDir(appPath);
    return result;
}

void 実行データ管理::FallBackToNoProject(QString& dataNameNoExt, QString& dataName, QString& projectName,
                                         std::int16_t& modified)
{
    m_state.Files.CurDataName.clear();
    m_state.Files.CurFileName.clear();
    dataNameNoExt.clear();
    dataName.clear();
    projectName.clear();
    Header.工事名.clear();
    modified = 0;
    Modified = 0;
}

// ---- Open ----

QString 実行データ管理::DataNameFromFile()
{
    m_state.Files.CurDataName = DataNameOf(m_state.DataMdbName);
    return m_state.Files.CurDataName;
}

bool 実行データ管理::OpenDataFile(const QString& appPath, QString& dataName, QString& dataNameNoExt,
                                  QString& projectName, std::int16_t& modified, int reopen)
{
    auto& names = m_state.Files;
    names.CurFileName = dataName;
    names.CurDataName = dataNameNoExt;
    Header.工事名 = projectName;
    Modified = modified;
    const QString workFolder = TmpFolderOf(appPath);

    bool result = false;
    if (reopen != 0) {
        names.CurFileName = m_state.DataMdbName;
        names.CurFolder = m_state.DataFolder;
        DataNameFromFile();
        QString source = InFolder(m_state.DataFolder, m_state.DataMdbName);
        result = LoadDataFile(appPath, source, dataName, dataNameNoExt, projectName, modified);
        if (!result) {
            Warn(msg::LoadFailed());
            FallBackToNoProject(dataNameNoExt, dataName, projectName, modified);
        }
    } else if (const std::optional<platform::forms::ChosenFile> chosen = AskFileToOpen()) {
        // Working copies are named after the file alone, found without regard to case: a file of the
        // open project's name, from any folder, would overwrite the open project's working copy.
        if (chosen->FileTitle.compare(names.CurFileName, Qt::CaseInsensitive) == 0 ||
            chosen->FileTitle.startsWith(kWorkingCopyPrefix)) {
            Warn(msg::OpenRefused());
        } else if (const std::optional<ProjectHeader> header = StageWorkingCopy(
                       workFolder, chosen->FileName, chosen->FileTitle, DataNameOf(chosen->FileTitle))) {
            // The new working copy stands before the prompt may discard the old one.
            const int answer = ConfirmSaveData(appPath, Modified, QString());
            if (answer == forms::vbYes || answer == forms::vbNo) {
                names.CurFileName = chosen->FileTitle;
                m_state.DataMdbName = chosen->FileTitle;
                DataNameFromFile();
                names.CurFolder = FolderOf(*chosen);
                m_state.DataFolder = FolderOf(*chosen);
                CommitLoaded(appPath, *header, dataName, dataNameNoExt, projectName, modified);
                result = true;
            } else {
                m_services.Files.Remove(WorkingCopyPath(workFolder, chosen->FileTitle));
            }
        } else {
            Warn(msg::LoadFailed());
        }
    }
    RestoreCurrentDir(appPath);
    return result;
}

bool 実行データ管理::LoadDataFile(const QString& appPath, QString& sourcePath, QString& dataName,
                                  QString& dataNameNoExt, QString& projectName, std::int16_t& modified)
{
    RestoreCurrentDir(appPath);
    const std::optional<ProjectHeader> header =
        StageWorkingCopy(TmpFolderOf(appPath), sourcePath, m_state.Files.CurFileName, m_state.Files.CurDataName);
    if (!header)
        return false;
    CommitLoaded(appPath, *header, dataName, dataNameNoExt, projectName, modified);
    sourcePath.clear();
    return true;
}

// Copies the project file to its working copy and reads its header there (creating the record when
// the table is empty). Nothing is left behind when the file cannot be copied or is no project.
std::optional<ProjectHeader> 実行データ管理::StageWorkingCopy(const QString& workFolder, const QString& sourcePath,
                                                              const QString& fileName, const QString& dataName)
{
    const QString target = WorkingCopyPath(workFolder, fileName);
    if (fileName.isEmpty() || !m_services.Files.Copy(sourcePath, target))
        return std::nullopt;
    try {
        platform::dao::Database db = platform::dao::Database::Open(platform::files::ResolveNoCase(target));
        platform::dao::Recordset rs = db.OpenRecordset(kHeaderTable);
        return ReadOrCreateHeader(rs, dataName, m_services.Today(), m_services.ShortDateForm);
    } catch (const platform::dao::DaoError&) {
        m_services.Files.Remove(target);
        return std::nullopt;
    }
}

void 実行データ管理::CommitLoaded(const QString& appPath, const ProjectHeader& header, QString& dataName,
                                  QString& dataNameNoExt, QString& projectName, std::int16_t& modified)
{
    SetHeader(header);
    dataName = m_state.Files.CurFileName;
    dataNameNoExt = m_state.Files.CurDataName;
    projectName = header.工事名;
    modified = 0;
    Modified = 0;
    WriteLastDataFile(m_state, m_services.Files, DatFolderOf(appPath));
}

// ---- Save and save as ----

bool 実行データ管理::SaveData(const QString& appPath, QString& folder, QString& dataName, std::int16_t& modified)
{
    const QString workingCopy = WorkingCopyPath(TmpFolderOf(appPath), dataName);
    if (dataName.isEmpty() || !m_services.Files.FileExists(workingCopy)) {
        Warn(msg::NothingToSave());
        return false;
    }
    if (!m_services.Files.Copy(workingCopy, InFolder(folder, dataName))) {
        Warn(msg::SaveFailed());
        return false;
    }
    modified = 0;
    LastAnswer = m_services.Boxes.MsgBox(msg::Saved(), forms::vbOKOnly | forms::vbInformation);
    return true;
}

bool 実行データ管理::SaveDataAs(const QString& appPath, QString& folder, QString& dataName, std::int16_t& modified)
{
    Modified = modified;
    const QString oldCopy = WorkingCopyPath(TmpFolderOf(appPath), dataName);
    if (dataName.isEmpty() || !m_services.Files.FileExists(oldCopy)) {
        Warn(msg::NothingToSave());
        return false;
    }
    bool result = false;
    if (const std::optional<platform::forms::ChosenFile> chosen = AskFileToSaveAs(folder, dataName))
        result = SaveDataAsChosen(appPath, folder, dataName, *chosen);
    RestoreCurrentDir(appPath);
    return result;
}

bool 実行データ管理::RefuseSaveAsName(const platform::forms::ChosenFile& chosen)
{
    if (!chosen.FileTitle.startsWith(kWorkingCopyPrefix))
        return false;
    Warn(msg::SaveAsRefused());
    return true;
}

bool 実行データ管理::SaveDataAsChosen(const QString& appPath, QString& folder, QString& dataName,
                                      const platform::forms::ChosenFile& chosen)
{
    auto& files = m_services.Files;
    const QString oldName = dataName;
    const QString newName = chosen.FileTitle;
    const QString newFolder = FolderOf(chosen);
    const QString workFolder = TmpFolderOf(appPath);
    const QString oldCopy = WorkingCopyPath(workFolder, oldName);
    RestoreCurrentDir(appPath);
    if (RefuseSaveAsName(chosen))
        return false;
    if (!files.Copy(oldCopy, InFolder(newFolder, newName))) {
        Warn(msg::SaveFailed());
        return false;
    }
    if (newName != oldName) {
        // A working copy of the new name can only be left over from an earlier run.
        const QString newCopy = WorkingCopyPath(workFolder, newName);
        if (newName.compare(oldName, Qt::CaseInsensitive) != 0 && files.FileExists(newCopy))
            files.Remove(newCopy);
        if (!files.Rename(oldCopy, newCopy)) {
            Warn(msg::SaveFailed());
            return false;
        }
    }
    auto& names = m_state.Files;
    names.CurDataName = DataNameOf(newName);
    names.CurFolder = newFolder;
    names.CurFileName = newName;
    m_state.DataMdbName = newName;
    m_state.DataFolder = newFolder;
    try {
        ReadBasicData(workFolder, 1);
    } catch (const platform::dao::DaoError&) {
        // The header stays as it was read when the project was opened.
    }
    WriteLastDataFile(m_state, files, DatFolderOf(appPath));
    dataName = newName;
    folder = newFolder;
    return true;
}

std::optional<platform::forms::ChosenFile> 実行データ管理::AskFileForUnfiledData(const QString& appPath)
{
    const QString dataFolder = DatFolderOf(appPath);
    const auto chosen =
        AskFileToSaveAs(dataFolder, ChooseNewDataName(m_services.Files, dataFolder) + kProjectFileEnding);
    RestoreCurrentDir(appPath);
    return chosen;
}

}  // namespace quorvel
