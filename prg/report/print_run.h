// A report printed on a printer. Every page is its own print job, so the run itself sends only the pages the
// user asked for, as many copies as asked, collated or not, and titles each job with the data name and the
// page, so that the pages can be told apart in the printer's queue.
#pragma once

#include "platform/forms/printer_dialogs_service.h"
#include "platform/surface/print_jobs.h"
#include "prg/report/report_messages.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPrinter;

namespace quorvel {

class PrintRun {
public:
    PrintRun(platform::surface::PrintSystem& system, const platform::forms::PrinterChoice& choice,
             const QString& dataName);

    // A finished page with the number it carries, none for a page without one (a cover).
    void PageEnded(QPrinter& printer, std::optional<std::int32_t> number, platform::surface::PageDrawing page);
    // The report has ended, completed or stopped part-way: a completed run sends the further copies of a
    // collated run, a stopped one sends nothing more. Throws when the print system refused a job, naming its
    // pages and the print system's reasons.
    void Finish(QPrinter& printer, bool completed);

private:
    struct Page {
        std::optional<std::int32_t> Number;
        platform::surface::PageDrawing Drawing;
    };
    void Send(QPrinter& printer, const Page& page);

    platform::surface::PageJobs jobs_;
    platform::forms::PrintPages pages_;
    QString dataName_;
    std::vector<Page> kept_;         // the pages sent, for the further copies of a collated run
    std::vector<report_messages::RefusedPages> refusals_;  // the jobs the print system refused, by its reason
};

}  // namespace quorvel
