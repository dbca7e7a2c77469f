// The printer at the level the print run uses it: one print job holding one page. Tests put a recording
// stand-in in its place; the program sends every job to the system's printer.
#pragma once

#include <functional>
#include <vector>

class QPainter;
class QPrinter;

namespace platform::surface {

// A finished page: its drawing operations in device pixels, from the page's origin.
using PageDrawing = std::vector<std::function<void(QPainter&)>>;

class PrintJobs {
public:
    virtual ~PrintJobs() = default;
    // Sends one job: the page drawn on the printer, which carries the job's title and settings.
    // Throws SurfaceError when the printer refuses the job.
    virtual void PrintJob(QPrinter& printer, const PageDrawing& page) = 0;
};

class QtPrintJobs final : public PrintJobs {
public:
    void PrintJob(QPrinter& printer, const PageDrawing& page) override;
};

// Sets a printer up for the run's one-page jobs: A4 portrait drawn from the printable area's corner with no
// margin of its own, and none of the settings that act across a job's pages (copies, collation, page range,
// page order, page set, pages per sheet): on a one-page job they would act on that page alone.
void PrepareForPageJobs(QPrinter& printer);

}  // namespace platform::surface
