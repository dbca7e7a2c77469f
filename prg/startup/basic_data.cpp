// The header record of the working copy, read through the module's work database handles.
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "prg/startup/project_files.h"

namespace quorvel {

void 実行データ管理::OpenWorkTable(const QString& workFolder, const QString& tableName, const QString& fileName)
{
    if (!fileName.isEmpty())
        m_state.Files.CurFileName = fileName;
    const QString path = WorkingCopyPath(workFolder, m_state.Files.CurFileName);
    if (m_state.Files.CurFileName.isEmpty() || !m_services.Files.FileExists(path))
        return;
    dbWork = platform::dao::Database::Open(platform::files::ResolveNoCase(path));
    rsWork = dbWork.OpenRecordset(tableName);
}

void 実行データ管理::CloseWorkDatabase()
{
    rsWork.Close();
    dbWork.Close();
}

bool 実行データ管理::ReadBasicData(const QString& workFolder, int /*mode: always 1, no effect*/)
{
    struct CloseAtEnd {
        実行データ管理& module;
        ~CloseAtEnd() { module.CloseWorkDatabase(); }
    } closeAtEnd{*this};

    OpenWorkTable(workFolder, kHeaderTable, QString());
    if (!rsWork.IsOpen())
        return false;
    SetHeader(ReadOrCreateHeader(rsWork, m_state.Files.CurDataName, m_services.Today(), m_services.ShortDateForm));
    return true;
}

void 実行データ管理::SetHeader(const ProjectHeader& header)
{
    Header = header;
    CopyHeaderToState(header, m_state);
}

}  // namespace quorvel
