// The printer's one-page jobs: each page is a one-page A4 PDF drawn from the printable area's corner, handed
// to the print system, whose refusal comes back with its reason.
#include "platform/surface/print_jobs.h"
#include "platform/surface/print_system_cups.h"
#include "platform/surface/report_surface.h"
#include "support/fake_print_system.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using platform::surface::PageAsPdf;
using platform::surface::PageDrawing;
using platform::surface::PageJobs;
using platform::surface::SurfaceError;

QString RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.write(input);
    tool.closeWriteChannel();
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// A word drawn at the page's origin, in device pixels.
PageDrawing WordAtOrigin()
{
    return {[](QPainter& painter) {
        painter.setFont(QFont(QStringLiteral("IPAGothic"), 12));
        painter.drawText(QPointF(0, painter.fontMetrics().ascent()), QStringLiteral("ORIGIN"));
    }};
}

TEST(PrintJobs, APageIsAnA4PdfDrawnFromThePrintableAreasCorner)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    platform::surface::PrepareForPageJobs(printer);
    QPageLayout prepared = printer.pageLayout();
    prepared.setUnits(QPageLayout::Millimeter);
    EXPECT_FALSE(printer.fullPage());
    EXPECT_EQ(prepared.margins(), prepared.minimumMargins());
    EXPECT_EQ(prepared.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(prepared.orientation(), QPageLayout::Portrait);

    // A printer whose printable area starts 6 mm (17 pt) in and 9 mm (25.5 pt) down.
    printer.setPageMargins(QMarginsF(6, 9, 6, 9), QPageLayout::Millimeter);
    const QByteArray pdf = PageAsPdf(printer, QStringLiteral("本社ビル柱脚 - 1"), WordAtOrigin());
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-")}, pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("本社ビル柱脚 - 1"))) << info.toStdString();
    const QString words = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-"),
                                                                 QStringLiteral("-")}, pdf);
    const auto word = QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>ORIGIN<"))
                          .match(words);
    ASSERT_TRUE(word.hasMatch()) << words.toStdString();
    EXPECT_NEAR(word.captured(1).toDouble(), 17.0, 1.0);
    EXPECT_NEAR(word.captured(2).toDouble(), 25.5, 1.5);
}

TEST(PrintJobs, ARefusedJobThrowsThePrintSystemsReason)
{
    testsupport::FakePrintSystem system;
    system.Refusals = {{2, QStringLiteral("Destination \"事務所\" is not accepting jobs.")}};
    PageJobs jobs(system, QStringLiteral("事務所/両面"), {});
    QPrinter printer(QPrinter::HighResolution);
    jobs.Send(printer, QStringLiteral("a - 1"), WordAtOrigin());
    try {
        jobs.Send(printer, QStringLiteral("a - 2"), WordAtOrigin());
        ADD_FAILURE() << "the refused job passed";
    } catch (const SurfaceError& e) {
        EXPECT_EQ(e.Number, platform::surface::errPrinter);
        EXPECT_EQ(e.Description, QStringLiteral("Destination \"事務所\" is not accepting jobs."));
    }
    ASSERT_EQ(system.Jobs.size(), 1);
    EXPECT_EQ(system.Jobs[0].Printer, QStringLiteral("事務所/両面"));
    EXPECT_EQ(system.Jobs[0].Title, QStringLiteral("a - 1"));
    EXPECT_TRUE(system.Jobs[0].Text().contains(QStringLiteral("ORIGIN")));
}

// With or without a print service on this machine, a queue that does not exist refuses the job and says why.
TEST(PrintJobs, ThePrintServiceRefusesAJobForAQueueThatDoesNotExist)
{
    platform::surface::CupsPrintSystem system;
    const platform::surface::JobReceipt receipt =
        system.Submit(QStringLiteral("quorvel-test-no-such-queue"), QStringLiteral("test"), QByteArray("%PDF-1.4\n"),
                      {{"media", "A4"}, {"copies", "1"}});
    EXPECT_FALSE(receipt.Accepted());
    EXPECT_EQ(receipt.JobId, 0);
    EXPECT_FALSE(receipt.Refusal.isEmpty());
}

}  // namespace
