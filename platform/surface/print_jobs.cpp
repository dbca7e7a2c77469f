#include "platform/surface/print_jobs.h"

#include "platform/surface/report_surface.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace platform::surface {
namespace {

// Options the jobs set themselves, and those that act across the pages of a job.
const QStringList kPerJobPageOptions{QStringLiteral("page-set"),
                                     QStringLiteral("page-ranges"),
                                     QStringLiteral("number-up"),
                                     QStringLiteral("number-up-layout"),
                                     QStringLiteral("outputorder"),
                                     QStringLiteral("Collate"),
                                     QStringLiteral("multiple-document-handling"),
                                     QStringLiteral("copies"),
                                     QStringLiteral("media")};

std::vector<PrintOption> JobOptions(const QStringList& chosen)
{
    std::vector<PrintOption> options{{"media", "A4"}, {"copies", "1"}};
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        if (!kPerJobPageOptions.contains(chosen[i]))
            options.push_back({chosen[i].toUtf8(), chosen[i + 1].toUtf8()});
    return options;
}

}  // namespace

PageJobs::PageJobs(PrintSystem& system, const QString& printer, const QStringList& chosenOptions)
    : system_(system), printer_(printer), options_(JobOptions(chosenOptions))
{}

void PageJobs::Send(const QPrinter& printer, const QString& title, const PageDrawing& page)
{
    const JobReceipt receipt = system_.Submit(printer_, title, PageAsPdf(printer, title, page), options_);
    if (!receipt.Accepted())
        throw SurfaceError(errPrinter, receipt.Refusal);
}

QByteArray PageAsPdf(const QPrinter& printer, const QString& title, const PageDrawing& page)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvel"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw SurfaceError(errPrinter, QStringLiteral("印刷ジョブのページを作成できませんでした。"));
        for (const auto& op : page)
            op(painter);
        painter.end();
    }
    return pdf;
}

void PrepareForPageJobs(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The page is drawn in millimetres from the printable area's corner, as on the printer's own origin.
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

}  // namespace platform::surface
