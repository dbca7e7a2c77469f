#include "platform/surface/printer_surface.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>

namespace platform::surface {
namespace {

QString PartialName(const QString& pdfPath) { return pdfPath + ".part"; }

}  // namespace

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer, PageEnded pageEnded)
    : PrinterSurface(std::move(printer), QString(), std::move(pageEnded))
{}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer, const QString& pdfPath, PageEnded pageEnded)
    : printer_(std::move(printer)), pdfPath_(pdfPath), pageEnded_(std::move(pageEnded))
{
    if (IsPdf()) {
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(PartialName(pdfPath_));
        printer_->setFullPage(true);
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    } else {
        PrepareForPageJobs(*printer_);
    }
    printer_->setCreator(QStringLiteral("Quorvel"));
    printer_->setDocName(QStringLiteral("Quorvel"));
}

std::unique_ptr<PrinterSurface> PrinterSurface::ToPdf(const QString& pdfPath)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return std::unique_ptr<PrinterSurface>(new PrinterSurface(std::move(printer), pdfPath, {}));
}

bool PrinterSurface::PrinterIsSetUp() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

// A print command that ends on an error is not finished: its pages are not the whole report.
PrinterSurface::~PrinterSurface() { Discard(); }

void PrinterSurface::Finish()
{
    page_.clear();
    if (!painter_.isActive())
        return;
    painter_.end();
    if (IsPdf()) {
        std::error_code error;
        std::filesystem::rename(PartialName(pdfPath_).toStdString(), pdfPath_.toStdString(), error);
        if (error)
            throw SurfaceError(errPathFileAccess, "cannot write " + pdfPath_.toStdString());
    }
}

void PrinterSurface::Discard()
{
    page_.clear();
    if (!painter_.isActive())
        return;
    painter_.end();
    if (IsPdf())
        QFile::remove(PartialName(pdfPath_));
}

const QPaintDevice& PrinterSurface::MetricsDevice() const { return *printer_; }

double PrinterSurface::PixelsPerMmX() const { return printer_->resolution() / 25.4; }

double PrinterSurface::PixelsPerMmY() const { return printer_->resolution() / 25.4; }

void PrinterSurface::Paint(std::function<void(QPainter&)> op) { page_.push_back(std::move(op)); }

void PrinterSurface::Cls() { throw SurfaceError(errNotSupported, "the printer cannot clear its page"); }

void PrinterSurface::EndDoc()
{
    ResetCursor();
    if (page_.empty())
        return;
    PageDrawing page = std::move(page_);
    page_.clear();
    // A printer gets one job per page; a PDF is one document whose pages are the jobs.
    if (!IsPdf()) {
        pageEnded_(*printer_, std::move(page));
        ++pagesSent_;
        return;
    }
    if (painter_.isActive()) {
        if (!printer_->newPage())
            throw SurfaceError(errPrinter, "the PDF refused a new page");
    } else if (!painter_.begin(printer_.get())) {
        throw SurfaceError(errPrinter, "the PDF cannot be written");
    }
    for (const auto& op : page)
        op(painter_);
    ++pagesSent_;
}

void PrinterSurface::SavePicture(const QString&)
{
    throw SurfaceError(errNotSupported, "the printer keeps no picture");
}

void PrinterSurface::LoadPicture(const QString&)
{
    throw SurfaceError(errNotSupported, "the printer cannot show a picture");
}

void PrinterSurface::AbortPage() { page_.clear(); }

}  // namespace platform::surface
