#include "platform/surface/print_jobs.h"

#include "platform/surface/report_surface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

namespace platform::surface {
namespace {

// Where the toolkit keeps the print-system options a printer dialog set (name, value, name, value, ...).
constexpr auto kPrintSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Print-system options that act across the pages of a job.
const QStringList kPerJobPageOptions{QStringLiteral("page-set"),
                                     QStringLiteral("page-ranges"),
                                     QStringLiteral("number-up"),
                                     QStringLiteral("number-up-layout"),
                                     QStringLiteral("outputorder"),
                                     QStringLiteral("Collate"),
                                     QStringLiteral("multiple-document-handling")};

void DropPerJobPageOptions(QPrinter& printer)
{
    QPrintEngine* engine = printer.printEngine();
    if (!engine)
        return;
    const QStringList options = engine->property(kPrintSystemOptions).toStringList();
    if (options.isEmpty())
        return;
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (!kPerJobPageOptions.contains(options[i]))
            kept << options[i] << options[i + 1];
    }
    if (kept.size() != options.size())
        engine->setProperty(kPrintSystemOptions, kept);
}

}  // namespace

void QtPrintJobs::PrintJob(QPrinter& printer, const PageDrawing& page)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw SurfaceError(errPrinter, "the printer cannot start a print job");
    for (const auto& op : page)
        op(painter);
    if (!painter.end())
        throw SurfaceError(errPrinter, "the printer did not take the print job");
}

void PrepareForPageJobs(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The page is drawn in millimetres from the printable area's corner, as on the printer's own origin.
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    printer.setPageOrder(QPrinter::FirstPageFirst);
    DropPerJobPageOptions(printer);
}

}  // namespace platform::surface
