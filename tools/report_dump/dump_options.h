// The command line of report_dump:
//   report_dump [--kind 1|2] [--print] [--fixed-metrics] --out DIR PROJECT_FILE
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quorvel::tools {

struct DumpOptions {
    int Kind = 2;               // 1 = rotational-stiffness list, 2 = full design report
    bool Print = false;         // also print the report, to DIR/report.pdf
    bool FixedMetrics = false;  // lay out with the test surface's fixed metrics, not the fonts
    QString OutDir;
    QString Project;
};

inline const QString DumpUsage =
    QStringLiteral("usage: report_dump [--kind 1|2] [--print] [--fixed-metrics] --out DIR PROJECT_FILE");

// The options of the arguments (program name excluded); nothing, with the reason in error, when they
// do not make a command.
std::optional<DumpOptions> ParseDumpArguments(const QStringList& args, QString& error);

}  // namespace quorvel::tools
