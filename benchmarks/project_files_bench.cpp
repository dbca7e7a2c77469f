// The project-file commands on the project: open (the project file copied to its working copy and its
// header read), save (the working copy copied back) and save as (copied under a new name, the working
// copy renamed).
#include <benchmark/benchmark.h>

#include <QFile>
#include <functional>

#include "benchmarks/report_rig.h"
#include "platform/files/file_ops.h"
#include "platform/forms/file_dialogs_service.h"
#include "prg/startup/project_files.h"

namespace quorvel::bench {
namespace {

namespace forms = platform::forms;

// Open and save-as dialogs that choose the file the benchmark names next.
class ChoosingDialogs : public forms::FileDialogs {
public:
    std::function<QString()> Next;
    std::optional<forms::ChosenFile> ShowOpen(const forms::FileDialogRequest&) override
    {
        return forms::ChosenFile::FromPath(Next());
    }
    std::optional<forms::ChosenFile> ShowSave(const forms::FileDialogRequest&) override
    {
        return forms::ChosenFile::FromPath(Next());
    }
};

// The project open, and a second project file beside it to switch to.
struct ProjectRig {
    ProjectRig()
    {
        project.ResetWorkingCopy();
        QFile::remove(other);
        QFile::copy(project.ProjectFile(), other);
    }
    ~ProjectRig()
    {
        QFile::remove(other);
        QFile::remove(project.WorkFolder() + QStringLiteral("/TR_") + QFileInfo(other).fileName());
        project.ResetWorkingCopy();
    }
    // The project file that is not the open one.
    QString NotOpen() const { return state.DataName == project.ProjectName() ? other : project.ProjectFile(); }

    BenchProject& project = BenchProject::Get();
    QString other = project.DataFolder() + QStringLiteral("/柱脚検討-別案.mdb");
    ProgramState state = project.OpenState();
    AnswerOk boxes;
    platform::files::DiskFileOps files;
    ChoosingDialogs dialogs;
    実行データ管理 module{state, ProjectFileServices{boxes, files, dialogs}};
};

void BM_ProjectOpen(benchmark::State& bm)
{
    ProjectRig rig;
    rig.dialogs.Next = [&rig] { return rig.NotOpen(); };
    ProgramState& s = rig.state;
    for (auto _ : bm) {
        if (!rig.module.OpenDataFile(s.AppPath, s.DataName, s.DataNameNoExt, s.ProjectName, s.DataChanged, 0))
            bm.SkipWithError("the project did not open");
    }
    bm.counters["kB"] = static_cast<double>(QFileInfo(rig.project.ProjectFile()).size()) / 1024.0;
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond);

void BM_ProjectSave(benchmark::State& bm)
{
    ProjectRig rig;
    ProgramState& s = rig.state;
    for (auto _ : bm) {
        s.DataChanged = -1;
        if (!rig.module.SaveData(s.AppPath, s.DataFolder, s.DataName, s.DataChanged))
            bm.SkipWithError("the project was not saved");
    }
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);

void BM_ProjectSaveAs(benchmark::State& bm)
{
    ProjectRig rig;
    rig.dialogs.Next = [&rig] { return rig.NotOpen(); };
    ProgramState& s = rig.state;
    for (auto _ : bm) {
        if (!rig.module.SaveDataAs(s.AppPath, s.DataFolder, s.DataName, s.DataChanged))
            bm.SkipWithError("the project was not saved under the other name");
    }
}
BENCHMARK(BM_ProjectSaveAs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench
