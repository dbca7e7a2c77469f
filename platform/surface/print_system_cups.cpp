#include "platform/surface/print_system_cups.h"

#include <cups/cups.h>

namespace platform::surface {
namespace {

// The connection to the default server (CUPS_HTTP_DEFAULT, spelled here without its C cast).
http_t* const kDefaultServer = nullptr;

// Why the last request failed, in the print service's own words.
QString LastRefusal()
{
    const char* text = cupsLastErrorString();
    const QString reason = QString::fromUtf8(text ? text : "");
    return reason.isEmpty() ? QString::fromUtf8(ippErrorString(cupsLastError())) : reason;
}

// A job created but not complete would wait in the queue for a document that never comes.
JobReceipt Refuse(const QByteArray& queue, int jobId)
{
    JobReceipt refused{0, LastRefusal()};
    if (jobId > 0)
        cupsCancelJob2(kDefaultServer, queue.constData(), jobId, 0);
    return refused;
}

}  // namespace

JobReceipt CupsPrintSystem::Submit(const QString& printer, const QString& title, const QByteArray& pdf,
                                   const std::vector<PrintOption>& options)
{
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray name = title.toUtf8();
    int count = 0;
    cups_option_t* cupsOptions = nullptr;
    for (const PrintOption& option : options)
        count = cupsAddOption(option.Name.constData(), option.Value.constData(), count, &cupsOptions);
    const int jobId = cupsCreateJob(kDefaultServer, queue.constData(), name.constData(), count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    if (jobId <= 0)
        return Refuse(queue, 0);
    if (cupsStartDocument(kDefaultServer, queue.constData(), jobId, name.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return Refuse(queue, jobId);
    const bool written = cupsWriteRequestData(kDefaultServer, pdf.constData(), static_cast<std::size_t>(pdf.size())) ==
                         HTTP_STATUS_CONTINUE;
    // The document is finished either way: that reads the service's answer.
    const ipp_status_t finished = cupsFinishDocument(kDefaultServer, queue.constData());
    if (!written || finished > IPP_STATUS_OK_EVENTS_COMPLETE)
        return Refuse(queue, jobId);
    return JobReceipt{jobId, {}};
}

}  // namespace platform::surface
