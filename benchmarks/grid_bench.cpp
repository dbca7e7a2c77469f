// The case grid and the case table of the working copy: the whole grid written to the table (as before
// every output and file command once cases changed) and the table read back into the grid (as after open).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchmarks/bench_project.h"
#include "platform/forms/cell_grid.h"
#include "prg/main/case_grid_columns.h"
#include "prg/main/flex_grid_control.h"

namespace quorvel::bench {
namespace {

// The main window's case grid, shown, with its titles, widths and alignments and a row for every case.
class CaseGrid {
public:
    explicit CaseGrid(int rows)
    {
        GridTitles titles;
        GridWidths widths;
        GridAligns aligns;
        std::int16_t lastColumn = 0;
        DefineGridColumns(lastColumn, titles, widths, aligns);
        grid.SetCols(lastColumn + 1);
        grid.SetRows(rows + 1);
        QString format;
        for (int col = 1; col <= lastColumn; ++col)
            format += QLatin1Char('|') + titles[static_cast<std::size_t>(col)];
        format += QLatin1Char(';');
        for (int row = 1; row <= rows; ++row)
            format += QLatin1Char('|') + QString::number(row);
        grid.SetFormatString(format);
        for (int col = 0; col <= lastColumn; ++col) {
            grid.SetColWidth(col, widths[static_cast<std::size_t>(col)]);
            if (const auto code = GridAlignmentOf(aligns[static_cast<std::size_t>(col)]))
                grid.SetColAlignment(col, *code);
        }
        grid.resize(1200, 400);
        grid.show();
        QApplication::processEvents();
    }

    platform::forms::CellGrid grid;
};

void BM_LoadTableToGrid(benchmark::State& bm)
{
    BenchProject& project = BenchProject::Get();
    project.ResetWorkingCopy();
    CaseGrid g(BenchProject::CaseCount());
    FlexGridControlModule module;
    int count = 0;
    for (auto _ : bm)
        count = module.LoadTableToGrid(g.grid, project.WorkingCopy(), CaseTableName, count, {});
    bm.counters["cases"] = count;
}
BENCHMARK(BM_LoadTableToGrid)->Unit(benchmark::kMillisecond);

void BM_SaveGridToTable(benchmark::State& bm)
{
    BenchProject& project = BenchProject::Get();
    project.ResetWorkingCopy();
    CaseGrid g(BenchProject::CaseCount());
    FlexGridControlModule module;
    const int count = module.LoadTableToGrid(g.grid, project.WorkingCopy(), CaseTableName, 0, {});
    for (auto _ : bm)
        module.SaveGridToTable(g.grid, project.WorkingCopy(), CaseTableName, count);
    bm.counters["cases"] = count;
    project.ResetWorkingCopy();
}
BENCHMARK(BM_SaveGridToTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench
