#include "prg/report/print_run.h"

#include "platform/surface/report_surface.h"

#include <QPrinter>

#include <algorithm>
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

PrintRun::PrintRun(platform::surface::PrintSystem& system, const platform::forms::PrinterChoice& choice,
                   const QString& dataName)
    : jobs_(system, choice.Queue().Name, choice.Queue().Options), pages_(choice.Pages()),
      dataName_(dataName.isEmpty() ? QStringLiteral("Quorvel") : dataName)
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

void PrintRun::Finish(QPrinter& printer, bool completed)
{
    // A stopped run's first copy is short of its later pages: copies of it would be no report either.
    for (int copy = 1; completed && copy < pages_.Copies; ++copy)
        for (const Page& page : kept_)
            Send(printer, page);
    kept_.clear();
    if (refusals_.empty())
        return;
    throw std::runtime_error(report_messages::PagesNotPrinted(refusals_).toStdString());
}

void PrintRun::Send(QPrinter& printer, const Page& page)
{
    const QString title = JobTitle(dataName_, page.Number);
    QString reason;
    try {
        jobs_.Send(printer, title, page.Drawing);
        return;
    } catch (const platform::surface::SurfaceError& e) {
        reason = e.Description;  // the print system's words
    } catch (const std::exception& e) {
        reason = QString::fromStdString(e.what());
    }
    // The other pages still go out; the refused ones are named, with the reason, when the run ends.
    auto same = std::find_if(refusals_.begin(), refusals_.end(),
                             [&](const report_messages::RefusedPages& pages) { return pages.Reason == reason; });
    if (same == refusals_.end())
        same = refusals_.insert(refusals_.end(), {{}, reason});
    if (!same->Titles.contains(title))
        same->Titles << title;
}

}  // namespace quorvel
