#include "benchmarks/bench_project.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "platform/dao/database.h"
#include "prg/startup/anchor_bolt_master.h"
#include "prg/startup/page_model.h"
#include "prg/startup/project_file_name.h"
#include "report/three_case_project.h"

namespace quorvel::bench {
namespace {

int g_caseCount = 300;

QByteArray ShippedFile(const QString& relative)
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/install/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read install/" + relative.toStdString());
    return file.readAll();
}

QVariantMap WithPattern(QVariantMap c, int pattern)
{
    c.insert(QStringLiteral("ptn"), pattern);
    return c;
}

// The eleven patterns in order, each a case of the report tests' fixtures.
QList<QVariantMap> PatternCases()
{
    const QList<QVariantMap> three = test::ThreeCases();       // patterns 1, 7, 11
    const QList<QVariantMap> more = test::MorePatternCases();  // patterns 10, 4, 5
    const QVariantMap& h = three[0];
    const QVariantMap& box = three[1];
    return {h,   WithPattern(h, 2),   WithPattern(h, 3),   more[1], more[2], WithPattern(box, 6),
            box, WithPattern(box, 8), WithPattern(box, 9), more[0], three[2]};
}

}  // namespace

QList<QVariantMap> MixedCases(int count)
{
    const QList<QVariantMap> patterns = PatternCases();
    QList<QVariantMap> cases;
    cases.reserve(count);
    for (int i = 0; i < count; ++i) {
        QVariantMap c = patterns[i % patterns.size()];
        const int round = i / static_cast<int>(patterns.size());
        c.insert(QStringLiteral("適用"),
                 QStringLiteral("X%1-Y%2 通り 柱脚 C%3").arg(round % 9 + 1).arg(i % 7 + 1).arg(i + 1));
        c.insert(QStringLiteral("NL"), c.value(QStringLiteral("NL")).toDouble() + 10.0 * (round % 5));
        c.insert(QStringLiteral("Mpx"), c.value(QStringLiteral("Mpx")).toDouble() * (1.0 + 0.05 * (round % 4)));
        cases << c;
    }
    return cases;
}

BenchProject& BenchProject::Get()
{
    static BenchProject project(g_caseCount);
    return project;
}

void BenchProject::SetCaseCount(int count) { g_caseCount = count; }

int BenchProject::CaseCount() { return g_caseCount; }

BenchProject::BenchProject(int count) : projectName_(QStringLiteral("柱脚検討.mdb"))
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    for (const QString& folder : {ProgramFolder(), WorkFolder(), DataFolder()})
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot make " + folder.toStdString());
    test::WriteCaseProject(ProjectFile(), ShippedFile(QStringLiteral("Quorvel/prg/bpldbtf.bin")), MixedCases(count));
    ParseAnchorBoltMaster(ShippedFile(QStringLiteral("mas/ABRmas.bin")), bolts_);
    ResetWorkingCopy();
    platform::dao::Database db = platform::dao::Database::Open(WorkingCopy(), true);
    grid_ = CaseTableGrid::Load(db);
}

QString BenchProject::ProgramFolder() const { return Root() + QStringLiteral("/Vemlo/Quorvel/prg"); }

QString BenchProject::WorkFolder() const { return Root() + QStringLiteral("/Vemlo/Quorvel/tmp"); }

QString BenchProject::DataFolder() const { return Root() + QStringLiteral("/Vemlo/Quorvel/dat"); }

QString BenchProject::ProjectFile() const { return DataFolder() + QLatin1Char('/') + projectName_; }

QString BenchProject::WorkingCopy() const { return WorkFolder() + QStringLiteral("/TR_") + projectName_; }

void BenchProject::ResetWorkingCopy() const
{
    QFile::remove(WorkingCopy());
    if (!QFile::copy(ProjectFile(), WorkingCopy()))
        throw std::runtime_error("cannot copy the project to its working copy");
    QFile::setPermissions(WorkingCopy(), QFile::ReadOwner | QFile::WriteOwner);
}

ProgramState BenchProject::OpenState()
{
    ProgramState state;
    state.AppPath = ProgramFolder();
    state.DatFolder = DataFolder();
    SetPageModel(state.Page, state.ScreenScale);
    state.AnchorBoltTable = bolts_;
    state.DataName = projectName_;
    state.DataNameNoExt = DataNameOf(projectName_);
    state.DataFileName = QStringLiteral("TR_") + projectName_;
    state.DataFolder = DataFolder();
    state.DataMdbName = projectName_;
    state.Files = {state.DataNameNoExt, DataFolder(), projectName_};
    state.CaseCount = static_cast<std::int16_t>(grid_.RowCount());
    state.GridControl = &grid_;
    state.CollapseOutput = 1;
    return state;
}

}  // namespace quorvel::bench
