// report_dump: its command line, and its output for the three-case project against the golden text.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/forms/font_substitutions.h"
#include "report/three_case_project.h"
#include "report/unsound_lines.h"
#include "tools/report_dump/dump_options.h"
#include "tools/report_dump/report_dump.h"

namespace quorvel::tools {
namespace {

using test::UnsoundLines;

QStringList Lines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray Hash(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// report.txt line by line against a golden text of the fixtures folder, and sound throughout.
void ExpectGoldenText(const QString& dumpedPath, const QString& goldenName)
{
    const QStringList golden = Lines(QStringLiteral(QV_SOURCE_DIR "/tests/report/fixtures/") + goldenName);
    const QStringList dumped = Lines(dumpedPath);
    EXPECT_EQ(UnsoundLines(dumped), QStringList());
    for (qsizetype i = 0; i < std::min(golden.size(), dumped.size()); ++i)
        EXPECT_EQ(dumped[i], golden[i]) << "line " << i + 1;
    EXPECT_EQ(dumped.size(), golden.size());
}

TEST(ReportDump, UnsoundLinesAreFound)
{
    const QStringList lines = {
        "1\t43.00\t50.00\t9\t= 7.2 ＜ 14 (N/mm",  "1\t43.00\t54.00\t9\t= -3.5 ＜ 14 (N/mm²)　ＯＫ",
        "1\t43.00\t58.00\t9\t= 0.4×(nan＋200.0)", "1\t43.00\t62.00\t9\t= 1.14×(1-0.19)×43,225",
        "1\t43.00\t276.00\t9\t= 400.0 (kN)",      "1\t99.91\t278.00\t7\t- 1 -",
    };
    EXPECT_EQ(UnsoundLines(lines), (QStringList{lines[1], lines[2], lines[4]}));
}

TEST(ReportDumpArguments, CommandLines)
{
    struct Row {
        QStringList args;
        bool valid;
        int kind;
        bool print, fixed;
    };
    const Row rows[] = {
        {{"--out", "o", "p.mdb"}, true, 2, false, false},
        {{"--kind", "1", "--print", "--fixed-metrics", "--out", "o", "p.mdb"}, true, 1, true, true},
        {{"p.mdb", "--out", "o", "--kind", "2"}, true, 2, false, false},
        {{"p.mdb"}, false, 0, false, false},       // no --out
        {{"--out", "o"}, false, 0, false, false},  // no project
        {{"--out", "o", "a.mdb", "b.mdb"}, false, 0, false, false},
        {{"--kind", "3", "--out", "o", "p.mdb"}, false, 0, false, false},
        {{"--pdf", "--out", "o", "p.mdb"}, false, 0, false, false},
        {{"p.mdb", "--out"}, false, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        QString error;
        const auto options = ParseDumpArguments(row.args, error);
        ASSERT_EQ(options.has_value(), row.valid) << error.toStdString();
        if (!options) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(options->Kind, row.kind);
        EXPECT_EQ(options->Print, row.print);
        EXPECT_EQ(options->FixedMetrics, row.fixed);
        EXPECT_EQ(options->OutDir, QStringLiteral("o"));
        EXPECT_EQ(options->Project, QStringLiteral("p.mdb"));
    }
}

TEST(ReportDump, ThreeCaseReportMatchesTheGoldenText)
{
    platform::forms::InstallFontSubstitutions();
    QTemporaryDir out;
    const QByteArray before = Hash(test::ThreeCaseProjectFile);
    DumpOptions options;
    options.FixedMetrics = true;
    options.Print = true;
    options.OutDir = out.path();
    options.Project = test::ThreeCaseProjectFile;
    const DumpResult result = RunReportDump(options);

    ExpectGoldenText(out.filePath("report.txt"), QStringLiteral("three-cases.report.txt"));

    // Case 1's tension-side column has a Mu below its doubled moment (page 4); case 2 (pages 5 to 8) is
    // pulled, its bolts fail and its doubled moment exceeds Mu on both columns; case 3's plate fails in
    // bending on the compression side (page 10); case 3's zero shear was asked about once per run,
    // preview and print.
    EXPECT_EQ(Lines(out.filePath("ng.txt")), (QStringList{"4", "5", "5", "7", "8", "10"}));
    EXPECT_EQ(result.Questions.size(), 2);
    EXPECT_EQ(Hash(test::ThreeCaseProjectFile), before);

    ASSERT_EQ(result.Pages, 10);
    for (int p = 1; p <= result.Pages; ++p) {
        const QImage page(out.filePath(QStringLiteral("page-%1.png").arg(p)));
        EXPECT_FALSE(page.isNull()) << p;
        EXPECT_GT(page.height(), page.width());
    }
    // Paper pages have a larger line pitch and break elsewhere; each case still starts a page.
    ASSERT_GE(result.PrintedPages, result.Pages);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), out.filePath("report.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), result.PrintedPages);
    const auto pageWith = [&pages](const QString& text) {
        for (qsizetype p = 0; p < pages.size(); ++p)
            if (pages[p].contains(text))
                return p + 1;
        return qsizetype{0};
    };
    EXPECT_EQ(pageWith(QStringLiteral("X1-Y1 通り 柱脚 C1")), 1);
    EXPECT_EQ(pageWith(QStringLiteral("X2-Y1 通り 柱脚 C2")), pageWith(QStringLiteral("= 23,648 (kN･m/rad)")));
    EXPECT_EQ(pageWith(QStringLiteral("X3-Y2 通り 柱脚 C3")), pageWith(QStringLiteral("= 14,226 (kN･m/rad)")));
    EXPECT_TRUE(pages[result.PrintedPages - 1].contains(QStringLiteral("- %1 -").arg(result.PrintedPages)));
}

TEST(ReportDump, MorePatternsReportMatchesTheGoldenText)
{
    platform::forms::InstallFontSubstitutions();
    QTemporaryDir out;
    DumpOptions options;
    options.FixedMetrics = true;
    options.OutDir = out.path();
    options.Project = test::MorePatternsProjectFile;
    RunReportDump(options);
    ExpectGoldenText(out.filePath("report.txt"), QStringLiteral("more-patterns.report.txt"));
}

TEST(ReportDump, StiffnessListFromTheGridLoadedFromTheTable)
{
    QTemporaryDir out;
    DumpOptions options;
    options.Kind = 1;
    options.FixedMetrics = true;
    options.OutDir = out.path();
    options.Project = test::ThreeCaseProjectFile;
    const DumpResult result = RunReportDump(options);

    EXPECT_EQ(result.Pages, 1);
    EXPECT_TRUE(result.Questions.isEmpty());
    EXPECT_TRUE(Lines(out.filePath("ng.txt")).isEmpty());
    const QStringList dumped = Lines(out.filePath("report.txt"));
    // Blocks of 7.5 line heights (2.836 mm) from 22.54 mm; Kbs is a block's sixth line.
    EXPECT_TRUE(dumped.contains(QStringLiteral("1\t70.00\t36.72\t9\tKbs = 32,587"))) << dumped.join('\n').toStdString();
    EXPECT_TRUE(dumped.contains(QStringLiteral("1\t70.00\t57.99\t9\tKbs = 23,647")));
    EXPECT_TRUE(dumped.contains(QStringLiteral("1\t70.00\t79.26\t9\tKbsx = 13,389    Kbsy = 13,389")));
}

TEST(ReportDump, MissingProjectIsAnError)
{
    QTemporaryDir out;
    DumpOptions options;
    options.OutDir = out.path();
    options.Project = out.filePath("none.mdb");
    EXPECT_THROW(RunReportDump(options), std::runtime_error);
}

}  // namespace
}  // namespace quorvel::tools
