// A report printed on a printer. Every page is its own print job, so the run itself sends only the pages the
// user asked for, as many copies as asked, collated or not, and titles each job with the data name and the
// page, so that the pages can be told apart in the printer's queue.
#pragma once

#include "platform/forms/printer_dialogs_service.h"
#include "platform/surface/print_jobs.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QPrinter;

namespace quorvel {

class PrintRun {
public:
    PrintRun(platform::surface::PrintJobs& jobs, const platform::forms::PrintPages& pages, const QString& dataName);

    // A finished page with the number it carries, none for a page without one (a cover).
    void PageEnded(QPrinter& printer, std::optional<std::int32_t> number, platform::surface::PageDrawing page);
    // The report has ended: the further copies of a collated run. Throws when the printer refused a job.
    void Finish(QPrinter& printer);

private:
    struct Page {
        std::optional<std::int32_t> Number;
        platform::surface::PageDrawing Drawing;
    };
    void Send(QPrinter& printer, const Page& page);

    platform::surface::PrintJobs& jobs_;
    platform::forms::PrintPages pages_;
    QString dataName_;
    std::vector<Page> kept_;  // the pages sent, for the further copies of a collated run
    QStringList refused_;     // titles of the jobs the printer refused
};

}  // namespace quorvel
