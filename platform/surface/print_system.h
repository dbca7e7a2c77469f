// The print system as the printer's one-page jobs reach it: a job is one PDF document handed to a printer's
// queue with a few options, and the print system either takes it (a job id) or refuses it with its reason.
// Tests put a recording stand-in in its place; the program hands the jobs to the system's print service.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform::surface {

// A job option as the print system spells it ("media", "A4").
struct PrintOption {
    QByteArray Name;
    QByteArray Value;

    friend bool operator==(const PrintOption&, const PrintOption&) = default;
};

// What the print system answered to a job: the id it gave the job, or 0 and its reason for refusing it.
struct JobReceipt {
    int JobId = 0;
    QString Refusal;

    bool Accepted() const { return JobId > 0; }
};

class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    // Hands pdf to the printer's queue as one job titled title.
    virtual JobReceipt Submit(const QString& printer, const QString& title, const QByteArray& pdf,
                              const std::vector<PrintOption>& options) = 0;
};

}  // namespace platform::surface
