#include "tools/report_dump/report_dump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/dao/database.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/printer_surface.h"
#include "platform/surface/recording_surface.h"
#include "platform/surface/tee_surface.h"
#include "prg/calc/calc_report.h"
#include "prg/calc/case_table_grid.h"
#include "prg/calc/stiffness_list.h"
#include "prg/startup/anchor_bolt_master.h"
#include "prg/startup/project_files.h"
#include "tools/report_dump/text_dump.h"

namespace quorvel::tools {
namespace {

namespace surface = platform::surface;
using surface::RecordingSurface;

std::runtime_error Failure(const QString& what) { return std::runtime_error(what.toStdString()); }

// The zero-load question is answered OK, and remembered.
class AnswerOk : public platform::forms::MessageBoxes {
public:
    int MsgBox(const QString& text, int, const QString&) override
    {
        Asked << text;
        return platform::forms::vbOK;
    }
    void Beep() override {}
    QStringList Asked;
};

void WriteTextFile(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure(QStringLiteral("cannot write ") + path);
}

// What the main window holds when it opens the report window: the case count, the collapse option,
// and for the list the case grid loaded from the table.
void LoadProject(const QString& workingCopy, ProgramState& state, CaseTableGrid& grid)
{
    platform::dao::Database db = platform::dao::Database::Open(workingCopy, true);
    grid = CaseTableGrid::Load(db);
    state.CaseCount = static_cast<std::int16_t>(grid.RowCount());
    if (db.HasTable(QStringLiteral("基本データ"))) {
        platform::dao::Recordset header = db.OpenRecordset(QStringLiteral("基本データ"));
        if (!header.Eof()) {
            const QVariant collapse = header.Value(QStringLiteral("崩壊時印刷"));
            state.CollapseOutput = collapse.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(collapse.toInt());
        }
    }
}

void ReadBoltMaster(ProgramState& state)
{
    QFile master(QStringLiteral(QV_BOLT_MASTER));
    if (master.open(QIODevice::ReadOnly))
        ParseAnchorBoltMaster(master.readAll(), state.AnchorBoltTable);
}

// The preview canvas at 100 %: the calibrated page size in pixels of a 96 dpi screen (15 twips a pixel).
QSize PreviewCanvasSize(const ProgramState& state)
{
    const PageModel& page = state.Page;
    const float twipsPerMm = page.TwipsPerMm * state.ScreenScale;
    return {qRound(page.PageWidthMm * twipsPerMm / 15.0f), qRound(page.PageHeightMm * twipsPerMm / 15.0f)};
}

// One report run of the chosen kind on the writer's surface.
void RunKind(int kind, ReportWriter& writer, CalcReport& report, const ProgramState& state,
             const ReportOptions& options)
{
    if (kind == 1)
        ReportRotationalStiffnessList(writer, state, options);
    else
        report.MakeCalcReport();
}

void RemoveOldPageImages(QDir out)
{
    for (const QString& name : out.entryList({QStringLiteral("page-*.png")}, QDir::Files))
        out.remove(name);
}

}  // namespace

DumpResult RunReportDump(const DumpOptions& options)
{
    const QFileInfo project(options.Project);
    if (!project.isFile())
        throw Failure(QStringLiteral("no such project file: ") + options.Project);
    if (!QDir().mkpath(options.OutDir))
        throw Failure(QStringLiteral("cannot make the folder ") + options.OutDir);
    const QDir out(options.OutDir);

    // An installation tree of our own: the program folder and the work folder beside it.
    QTemporaryDir root;
    if (!root.isValid() || !QDir(root.path()).mkpath(QStringLiteral("prg")) ||
        !QDir(root.path()).mkpath(QStringLiteral("tmp")))
        throw Failure(QStringLiteral("cannot make a temporary folder"));
    ProgramState state;
    state.AppPath = root.filePath(QStringLiteral("prg"));
    state.DataName = project.fileName();
    state.DataFileName = WorkingCopyName(state.DataName);
    const QString workingCopy = root.filePath(QStringLiteral("tmp/") + state.DataFileName);
    if (!QFile::copy(project.absoluteFilePath(), workingCopy))
        throw Failure(QStringLiteral("cannot copy the project to ") + workingCopy);
    QFile::setPermissions(workingCopy, QFile::ReadOwner | QFile::WriteOwner);
    ReadBoltMaster(state);

    CaseTableGrid grid;
    LoadProject(workingCopy, state, grid);
    state.GridControl = &grid;
    state.OutputKind = static_cast<std::int16_t>(options.Kind);

    ReportOptions reportOptions;
    NgItems ng;
    AnswerOk boxes;
    ReportWriter writer(state, reportOptions);
    writer.CmbNG = &ng;
    CalcReport report(state, reportOptions, writer, boxes);
    DumpResult result;

    {
        surface::PageCanvas canvas(PreviewCanvasSize(state), 96.0);
        RecordingSurface recording(RecordingSurface::Device::Canvas);
        surface::TeeSurface tee =
            options.FixedMetrics ? surface::TeeSurface(recording, canvas) : surface::TeeSurface(canvas, recording);
        state.Page.PrintMode = 0;
        reportOptions.ViewMode = 1;  // drawing for the window: the shear check follows QchOnScreen
        writer.objOutput = &tee;
        RunKind(options.Kind, writer, report, state, reportOptions);
        writer.objOutput = nullptr;

        RemoveOldPageImages(out);
        result.Pages = writer.PageCount;
        for (int p = 1; p <= result.Pages; ++p) {
            const QString png = out.filePath(QStringLiteral("page-%1.png").arg(p));
            if (!QFile::copy(writer.PageImagePath(p), png))
                throw Failure(QStringLiteral("cannot write ") + png);
        }
        WriteTextFile(out.filePath(QStringLiteral("report.txt")), ReportTextLines(recording));
        result.NgPages = ng.Items.mid(1);
        WriteTextFile(out.filePath(QStringLiteral("ng.txt")), result.NgPages);
    }

    if (options.Print) {
        auto printer = surface::PrinterSurface::ToPdf(out.filePath(QStringLiteral("report.pdf")));
        RecordingSurface recording(RecordingSurface::Device::Printer);
        surface::TeeSurface tee(recording, *printer);
        state.Page.PrintMode = -1;
        reportOptions.ViewMode = 2;  // for the printer: the shear check follows QchOnPrint
        writer.objOutput = options.FixedMetrics ? static_cast<surface::ReportSurface*>(&tee) : printer.get();
        RunKind(options.Kind, writer, report, state, reportOptions);
        writer.objOutput = nullptr;
        printer->Finish();
        result.PrintedPages = printer->PagesSent();
    }
    result.Questions = boxes.Asked;
    return result;
}

}  // namespace quorvel::tools
