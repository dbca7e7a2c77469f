// The system's print service (CUPS): each job is created on the queue, its PDF sent as the job's one
// document, and what the service said kept, so that a refused job is known at once.
#pragma once

#include "platform/surface/print_system.h"

namespace platform::surface {

class CupsPrintSystem final : public PrintSystem {
public:
    // printer: a queue, or an instance of one ("queue/instance"), whose queue takes the job.
    JobReceipt Submit(const QString& printer, const QString& title, const QByteArray& pdf,
                      const std::vector<PrintOption>& options) override;
};

}  // namespace platform::surface
