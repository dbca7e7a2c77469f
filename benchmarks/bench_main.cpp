// quorvel_bench [--cases=N] [benchmark options]: the benchmarks on a generated project of N cases
// (300 unless given), with the allocator setting, the application object and the report fonts the
// program has.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "benchmarks/bench_project.h"
#include "platform/forms/font_substitutions.h"
#include "platform/surface/allocator_threshold.h"

int main(int argc, char** argv)
{
    platform::surface::FixAllocatorThreshold();  // as the program does
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strncmp(argv[i], "--cases=", 8) == 0)
            quorvel::bench::BenchProject::SetCaseCount(std::atoi(argv[i] + 8));
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(restCount, rest.data());
    platform::forms::InstallFontSubstitutions();

    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::AddCustomContext("cases", std::to_string(quorvel::bench::BenchProject::CaseCount()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
