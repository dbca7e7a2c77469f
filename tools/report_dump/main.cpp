// report_dump [--kind 1|2] [--print] [--fixed-metrics] --out DIR PROJECT_FILE
// Renders a project's report headless, for reviewers and the report tests; see report_dump.h.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "platform/forms/font_substitutions.h"
#include "tools/report_dump/report_dump.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::forms::InstallFontSubstitutions();

    QString error;
    const auto options = quorvel::tools::ParseDumpArguments(app.arguments().mid(1), error);
    if (!options) {
        std::fprintf(stderr, "report_dump: %s\n%s\n", qPrintable(error), qPrintable(quorvel::tools::DumpUsage));
        return 2;
    }
    try {
        const quorvel::tools::DumpResult result = quorvel::tools::RunReportDump(*options);
        for (const QString& question : result.Questions)
            std::fprintf(stderr, "answered OK: %s\n",
                         qPrintable(QString(question).replace(QStringLiteral("\r\n"), QStringLiteral(" / "))));
        std::printf("%d page(s)", result.Pages);
        if (options->Print)
            std::printf(", %d printed", result.PrintedPages);
        std::printf(", NG pages: %s\n",
                    result.NgPages.isEmpty() ? "none" : qPrintable(result.NgPages.join(QLatin1Char(' '))));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "report_dump: %s\n", e.what());
        return 1;
    }
    return 0;
}
