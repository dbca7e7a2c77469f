// The printer at the level the print run uses it: one print job holding one page, written as a one-page PDF
// laid out as the printer's page and handed to the print system, which takes it or refuses it.
#pragma once

#include "platform/surface/print_system.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;

namespace platform::surface {

// A finished page: its drawing operations in device pixels, from the page's origin.
using PageDrawing = std::vector<std::function<void(QPainter&)>>;

class PageJobs {
public:
    // printer: the queue the dialog chose; chosenOptions: the print-system options the dialog set (name, value,
    // name, value, ...). Every job carries A4 and one copy, and of the chosen options those that act on a page
    // by itself (a paper tray, a colour mode): the ones that act across a job's pages (page set, ranges, pages
    // per sheet, order, collation) would act on each page alone.
    PageJobs(PrintSystem& system, const QString& printer, const QStringList& chosenOptions);

    // Sends the page as a job of its own, titled title and laid out as printer's page. Throws SurfaceError with
    // the print system's reason when it refused the job.
    void Send(const QPrinter& printer, const QString& title, const PageDrawing& page);

private:
    PrintSystem& system_;
    QString printer_;
    std::vector<PrintOption> options_;
};

// The page as a one-page PDF: the printer's page size and resolution, drawn from its margins' corner.
QByteArray PageAsPdf(const QPrinter& printer, const QString& title, const PageDrawing& page);

// Sets a printer up for the run's one-page jobs: A4 portrait drawn from the printable area's corner with no
// margin of its own.
void PrepareForPageJobs(QPrinter& printer);

}  // namespace platform::surface
