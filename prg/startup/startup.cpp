#include "prg/startup/startup.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/startup/anchor_bolt_master.h"
#include "prg/startup/calibration_file.h"
#include "prg/startup/folders.h"
#include "prg/startup/last_data_upgrade.h"
#include "prg/startup/page_model.h"
#include "prg/startup/startup_messages.h"

namespace quorvel {

namespace {

using platform::files::InProgramFolder;
namespace forms = platform::forms;

// The shipped schema file moves into the master folder, where new projects are built from it. A copy
// that fails keeps the shipped file, so that the next start can try again.
void ProvideSchemaFile(const QString& programFolder, StartupServices& services)
{
    auto& files = services.Files;
    const QString master =
        InProgramFolder(programFolder, platform::files::kMasterFolder + QStringLiteral("bpldbtf.dat"));
    const QString shipped = InProgramFolder(programFolder, QStringLiteral("bpldbtf.bin"));
    if (files.FileExists(master)) {
        if (files.FileExists(shipped))
            files.Remove(shipped);
    } else if (files.FileExists(shipped)) {
        if (files.Copy(shipped, master))
            files.Remove(shipped);
    } else {
        services.Boxes.MsgBox(startup_messages::SchemaFileMissing(), forms::vbOKOnly | forms::vbExclamation,
                              startup_messages::kWarningTitle);
    }
}

void MakeMissingFolder(const QString& parent, const QString& name, platform::files::FileOps& files)
{
    const QString path = parent + QLatin1Char('/') + name;
    if (!files.EntryExists(path))
        files.MakeFolder(path);
}

StartResult InstallationBroken(StartupServices& services)
{
    services.Boxes.MsgBox(startup_messages::MasterFolderMissing(), forms::vbOKOnly | forms::vbExclamation);
    return StartResult::InstallationBroken;
}

}  // namespace

bool CheckStartConditions(const QString& programFolder, StartupServices& services)
{
    if (!services.Lock.TryAcquire()) {
        services.Boxes.Beep();
        services.Boxes.MsgBox(startup_messages::SecondInstance(), forms::vbOKOnly | forms::vbCritical,
                              forms::kEmptyTitle);
        return false;
    }
    RestoreCurrentDir(programFolder);
    return true;
}

StartResult Main(ProgramState& state, const QString& programFolder, StartupServices& services)
{
    // The instance check comes first, so that a second copy ends without touching any file.
    if (!CheckStartConditions(programFolder, services))
        return StartResult::SecondInstance;
    // The installation is checked before anything is read or written: the folder cuts are only meaningful
    // in a tree of the expected shape, and without its master folder the schema warning would mislead.
    if (!HasInstallationShape(programFolder) ||
        !services.Files.EntryExists(MakerFolderOf(programFolder) + QStringLiteral("/MAS")))
        return InstallationBroken(services);

    ReadAnchorBoltMaster(programFolder, services.Files, state.AnchorBoltTable);
    ProvideSchemaFile(programFolder, services);

    const QString product = ProductFolderOf(programFolder);
    MakeMissingFolder(product, QStringLiteral("dat"), services.Files);
    MakeMissingFolder(product, QStringLiteral("tmp"), services.Files);

    state.AppPath = programFolder;
    state.DatFolder = DatFolderOf(state.AppPath);
    state.LastDataRecordPath = state.DatFolder + QStringLiteral("/lad.dat");

    state.DataNameNoExt.clear();
    state.DataName.clear();
    state.DataFileName.clear();
    state.DataChanged = 0;

    UpgradeLastDataFile(state, services.Files, state.AppPath);
    ReadCalibration(state, services.Files);
    SetPageModel(state.Page, state.ScreenScale);

    if (services.ShowMainWindow)
        services.ShowMainWindow(state);
    return StartResult::Finished;
}

}  // namespace quorvel
