#include "tools/report_dump/dump_options.h"

namespace quorvel::tools {

std::optional<DumpOptions> ParseDumpArguments(const QStringList& args, QString& error)
{
    DumpOptions options;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QStringLiteral("--kind") && hasValue) {
            const QString kind = args[++i];
            if (kind != QStringLiteral("1") && kind != QStringLiteral("2")) {
                error = QStringLiteral("--kind takes 1 or 2, not ") + kind;
                return std::nullopt;
            }
            options.Kind = kind.toInt();
        } else if (arg == QStringLiteral("--out") && hasValue) {
            options.OutDir = args[++i];
        } else if (arg == QStringLiteral("--print")) {
            options.Print = true;
        } else if (arg == QStringLiteral("--fixed-metrics")) {
            options.FixedMetrics = true;
        } else if (arg.startsWith(QStringLiteral("--"))) {
            error = QStringLiteral("unknown or incomplete option ") + arg;
            return std::nullopt;
        } else {
            files << arg;
        }
    }
    if (options.OutDir.isEmpty()) {
        error = QStringLiteral("--out DIR is required");
        return std::nullopt;
    }
    if (files.size() != 1) {
        error = QStringLiteral("exactly one project file is required");
        return std::nullopt;
    }
    options.Project = files.front();
    return options;
}

}  // namespace quorvel::tools
