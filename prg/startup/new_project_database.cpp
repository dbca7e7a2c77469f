#include "prg/startup/new_project_database.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/startup/folders.h"
#include "prg/startup/last_data_file.h"
#include "prg/startup/project_file_messages.h"
#include "prg/startup/project_files.h"

namespace quorvel {

namespace forms = platform::forms;

SchemaReadResult ReadSchemaFile(const platform::files::FileOps& files, const QString& appPath)
{
    const QString path = MasterFolderPath(appPath) + QLatin1Char('/') + kSchemaFileName;
    const std::optional<QByteArray> bytes = files.ReadAll(path);
    if (!bytes) {
        SchemaReadResult missing;
        missing.state = kSchemaFailed;
        missing.messages << schema_messages::FileMissing(path);
        return missing;
    }
    return ReadSchemaBytes(*bytes);
}

QString ChooseNewDataName(const platform::files::FileOps& files, const QString& projectFolder)
{
    for (int n = 0;; ++n) {
        const QString candidate = n == 0 ? QStringLiteral("新しいデータ") : QStringLiteral("新しいデータ(%1)").arg(n);
        // Anything of that name, a folder too, would stop the database from being created there.
        if (!files.EntryExists(projectFolder + QLatin1Char('/') + candidate + QStringLiteral(".mdb")))
            return candidate;
    }
}

bool 実行データ管理::CheckSchemaAndProjectFolder(const QString& appPath, SchemaReadResult& schema)
{
    schema = ReadSchemaFile(m_services.Files, appPath);
    if (!schema.ok()) {
        for (const QString& message : schema.messages)
            m_services.Boxes.MsgBox(message, forms::vbOKOnly | forms::vbExclamation);
        return false;
    }
    if (!m_services.Files.FolderExists(m_state.DataFolder)) {
        m_services.Boxes.MsgBox(project_file_messages::ProjectFolderMissing(m_state.DataFolder),
                                forms::vbOKOnly | forms::vbExclamation);
        return false;
    }
    return true;
}

bool 実行データ管理::CreateDataFromSchema(const QString& appPath)
{
    auto& files = m_services.Files;
    const QString workFolder = TmpFolderOf(appPath);
    ReadLastDataFile(m_state, files, DatFolderOf(appPath));

    // Everything that can be checked is checked before a file is made.
    SchemaReadResult schema;
    if (!CheckSchemaAndProjectFolder(appPath, schema))
        return false;

    auto& names = m_state.Files;
    names.CurDataName = ChooseNewDataName(files, m_state.DataFolder);
    names.CurFileName = names.CurDataName + QStringLiteral(".mdb");
    m_state.DataMdbName = names.CurFileName;

    const QString built = platform::files::ResolveNoCase(m_state.DataFolder + QLatin1Char('/') + names.CurFileName);
    bool created = false;
    bool ok = false;
    try {
        platform::dao::Database db = platform::dao::Database::Create(built);
        created = true;
        for (const platform::dao::TableDef& table : schema.tables)
            db.AppendTableDef(table);
        db.Close();
        ok = files.Copy(built, WorkingCopyPath(workFolder, names.CurFileName));
    } catch (const platform::dao::DaoError&) {
        ok = false;
    }
    // The project file is written only by saving; a half-built one must not look like a project.
    if (created)
        files.Remove(built);
    if (!ok) {
        m_services.Boxes.MsgBox(schema_messages::BuildFailed(), forms::vbOKOnly | forms::vbExclamation);
        return false;
    }
    return true;
}

}  // namespace quorvel
