#include "prg/report/print_run.h"

#include "prg/report/report_messages.h"

#include <QPrinter>

#include <exception>
#include <stdexcept>

namespace quorvel {
namespace {

// "<data name> - <number>"; the data name alone for a page without a number.
QString JobTitle(const QString& dataName, std::optional<std::int32_t> number)
{
    return number ? dataName + QStringLiteral(" - ") + QString::number(*number) : dataName;
}

}  // namespace

PrintRun::PrintRun(platform::surface::PrintJobs& jobs, const platform::forms::PrintPages& pages,
                   const QString& dataName)
    : jobs_(jobs), pages_(pages), dataName_(dataName.isEmpty() ? QStringLiteral("Quorvel") : dataName)
{}

void PrintRun::PageEnded(QPrinter& printer, std::optional<std::int32_t> number, platform::surface::PageDrawing page)
{
    if (!pages_.Includes(number))
        return;
    Page finished{number, std::move(page)};
    const int now = pages_.Collate ? 1 : pages_.Copies;
    for (int copy = 0; copy < now; ++copy)
        Send(printer, finished);
    if (pages_.Collate && pages_.Copies > 1)
        kept_.push_back(std::move(finished));
}

void PrintRun::Finish(QPrinter& printer)
{
    for (int copy = 1; copy < pages_.Copies; ++copy)
        for (const Page& page : kept_)
            Send(printer, page);
    kept_.clear();
    if (!refused_.isEmpty())
        throw std::runtime_error(report_messages::PagesNotPrinted(refused_).toStdString());
}

void PrintRun::Send(QPrinter& printer, const Page& page)
{
    const QString title = JobTitle(dataName_, page.Number);
    printer.setDocName(title);
    try {
        jobs_.PrintJob(printer, page.Drawing);
    } catch (const std::exception&) {
        // The other pages still go out; the refused ones are named when the run ends.
        if (!refused_.contains(title))
            refused_ << title;
    }
}

}  // namespace quorvel
