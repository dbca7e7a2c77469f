// A project of many cases in a temporary installation tree, made once per run of the benchmarks: the
// project file in the data folder, its working copy in the work folder, and the program state the main
// window would hand to the report window for it.
#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include "prg/calc/case_table_grid.h"
#include "prg/state/program_state.h"

namespace quorvel::bench {

// count cases cycling through all eleven column-base patterns, built from the report tests' fixture
// cases (patterns 2, 3, 6, 8 and 9 are the H and box cases under those patterns); the loads vary a
// little from case to case so that pages and verdicts are not all alike.
QList<QVariantMap> MixedCases(int count);

class BenchProject {
public:
    // The project for this run's case count (see SetCaseCount), made on first use.
    static BenchProject& Get();
    static void SetCaseCount(int count);
    static int CaseCount();

    QString Root() const { return dir_.path(); }
    QString ProgramFolder() const;                        // <root>/Vemlo/Quorvel/prg
    QString WorkFolder() const;                           // <root>/Vemlo/Quorvel/tmp
    QString DataFolder() const;                           // <root>/Vemlo/Quorvel/dat
    QString ProjectName() const { return projectName_; }  // "柱脚検討.mdb"
    QString ProjectFile() const;                          // in the data folder
    QString WorkingCopy() const;                          // "TR_" + name in the work folder

    // A program state with the project open: folders, page model at the default calibration, names,
    // anchor-bolt names, case count and the case grid for the list (this object's grid).
    ProgramState OpenState();
    // The working copy made again from the project file, as opening the project makes it.
    void ResetWorkingCopy() const;

    const CaseTableGrid& Grid() const { return grid_; }

private:
    explicit BenchProject(int count);

    QTemporaryDir dir_;
    QString projectName_;
    CaseTableGrid grid_;
    std::array<AnchorBoltRecord, 12> bolts_{};
};

}  // namespace quorvel::bench
