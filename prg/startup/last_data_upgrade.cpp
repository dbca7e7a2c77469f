#include "prg/startup/last_data_upgrade.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "prg/startup/folders.h"
#include "prg/startup/last_data_file.h"
#include "prg/startup/project_header.h"

namespace quorvel {

namespace {

// Fields that project files of older versions lack, with the value their existing record gets.
struct UpgradeField {
    const char16_t* Table;
    const char16_t* Field;
    platform::dao::FieldType Type;
    int Value;
};
constexpr UpgradeField kUpgradeList[] = {
    {u"基本データ", u"崩壊時印刷", platform::dao::FieldType::Integer, 1},
};

void UpgradeProjectFile(const QString& path)
{
    namespace dao = platform::dao;
    QList<const UpgradeField*> added;
    {
        dao::Database db = dao::Database::Open(path);
        for (const UpgradeField& entry : kUpgradeList) {
            // A table that already has the field refuses it quietly.
            if (db.AppendField(QString::fromUtf16(entry.Table),
                               dao::FieldDef{QString::fromUtf16(entry.Field), entry.Type, 0}))
                added.append(&entry);
        }
    }
    if (added.isEmpty())
        return;
    dao::Database db = dao::Database::Open(path);
    for (const UpgradeField* entry : added) {
        dao::Recordset rs = db.OpenRecordset(QString::fromUtf16(entry->Table));
        if (rs.RecordCount() == 0)
            continue;
        rs.MoveFirst();
        rs.Edit();
        rs.SetValue(QString::fromUtf16(entry->Field), entry->Value);
        rs.Update();
    }
}

}  // namespace

void UpgradeLastDataFile(ProgramState& state, platform::files::FileOps& files, const QString& appPath)
{
    const QString dataFolder = DatFolderOf(appPath);
    const std::optional<QByteArray> bytes = files.ReadAll(dataFolder + QLatin1Char('/') + kLastDataFileName);
    if (!bytes || bytes->trimmed().isEmpty())
        return;

    const std::optional<LastDataEntry> entry = ParseLastDataFile(*bytes);
    const QString name = entry ? entry->Name : QString();
    if (!entry || entry->ItemCount < 2) {
        // A file that cannot be read points into the data folder from now on.
        state.Files.CurDataName = name;
        state.Files.CurFolder = dataFolder;
        WriteLastDataFile(state, files, dataFolder);
    } else {
        state.Files.CurFolder = entry->Folder;
    }

    const QString fileName = name + QStringLiteral(".mdb");
    const QString path = state.Files.CurFolder + QLatin1Char('/') + fileName;
    if (name.isEmpty() || !files.FileExists(path))
        return;
    state.Files.CurDataName = name;
    state.Files.CurFileName = fileName;
    try {
        UpgradeProjectFile(platform::files::ResolveNoCase(path));
    } catch (const platform::dao::DaoError&) {
        // Not a project database, or no header table: start-up reports nothing and goes on.
    }
}

}  // namespace quorvel
