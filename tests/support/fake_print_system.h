// The print system for tests: every job handed to it is kept with its printer, title, options and PDF, and the
// texts on its page can be read back (pdftotext). A job can be refused by its place in the order handed in.
#pragma once

#include "platform/surface/print_system.h"

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace testsupport {

class FakePrintSystem : public platform::surface::PrintSystem {
public:
    struct Job {
        QString Printer;
        QString Title;
        std::vector<platform::surface::PrintOption> Options;
        QByteArray Pdf;

        // The page's text as pdftotext lays it out.
        QString Text() const
        {
            QProcess tool;
            tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")});
            tool.write(Pdf);
            tool.closeWriteChannel();
            tool.waitForFinished(30000);
            return QString::fromUtf8(tool.readAllStandardOutput());
        }
        // The number in the page's footer "- n -"; empty for a page without one.
        QString Footer() const
        {
            static const QRegularExpression footer(QStringLiteral("^\\s*-\\s*(-?\\d+)\\s*-\\s*$"),
                                                   QRegularExpression::MultilineOption);
            const auto match = footer.match(Text());
            return match.hasMatch() ? match.captured(1) : QString();
        }
    };

    platform::surface::JobReceipt Submit(const QString& printer, const QString& title, const QByteArray& pdf,
                                         const std::vector<platform::surface::PrintOption>& options) override
    {
        ++Submitted;
        if (const auto refused = Refusals.find(Submitted); refused != Refusals.end())
            return {0, refused->second};
        Jobs.append(Job{printer, title, options, pdf});
        return {Submitted, {}};
    }

    // Footers of the jobs taken, in the order handed in; "" for a page without a number.
    QStringList Footers() const
    {
        QStringList footers;
        for (const Job& job : Jobs)
            footers << job.Footer();
        return footers;
    }

    QList<Job> Jobs;    // the jobs taken
    int Submitted = 0;  // jobs handed in, taken or refused
    // Jobs refused, by their place in the order handed in (1 is the first), with the reason given.
    std::map<int, QString> Refusals;
};

}  // namespace testsupport
