#include "platform/surface/printer_surface.h"

#include "platform/files/file_ops.h"
#include "platform/files/replacing_file.h"
#include "platform/files/system_error_text.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::surface {
namespace {

// The PDF's resolution: a high-resolution printer's.
constexpr int kPdfDpi = 1200;

}  // namespace

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer, PageEnded pageEnded)
    : printer_(std::move(printer)), pageEnded_(std::move(pageEnded))
{
    PrepareForPageJobs(*printer_);
    printer_->setCreator(QStringLiteral("Quorvel"));
    printer_->setDocName(QStringLiteral("Quorvel"));
}

PrinterSurface::PrinterSurface(std::unique_ptr<platform::files::ReplacingFile> pdfFile)
    : pdfFile_(std::move(pdfFile)), pdf_(std::make_unique<QPdfWriter>(pdfFile_.get()))
{
    // The toolkit's PDF engine does not look at what its writes return: the file keeps the first failure.
    pdf_->setResolution(kPdfDpi);
    pdf_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    pdf_->setCreator(QStringLiteral("Quorvel"));
    pdf_->setTitle(QStringLiteral("Quorvel"));
}

std::unique_ptr<PrinterSurface> PrinterSurface::ToPdf(platform::files::FileOps& files, const QString& pdfPath)
{
    return std::unique_ptr<PrinterSurface>(new PrinterSurface(files.BeginReplace(pdfPath)));
}

std::unique_ptr<PrinterSurface> PrinterSurface::ToPdf(const QString& pdfPath)
{
    platform::files::DiskFileOps disk;
    return ToPdf(disk, pdfPath);
}

bool PrinterSurface::PrinterIsSetUp() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

// A print command that ends on an error is not finished: its pages are not the whole report.
PrinterSurface::~PrinterSurface() { Discard(); }

void PrinterSurface::Finish()
{
    page_.clear();
    if (painter_.isActive())
        painter_.end();
    if (!IsPdf())
        return;
    // Nothing printed and nothing failed: no file. A failure at any page, even the first, is told here.
    if (pagesSent_ == 0 && pdfFile_->FailureReason().isEmpty()) {
        pdfFile_->Discard();
        return;
    }
    if (!pdfFile_->Commit())
        PdfNotWritten();
}

void PrinterSurface::Discard()
{
    page_.clear();
    if (painter_.isActive())
        painter_.end();
    if (IsPdf())
        pdfFile_->Discard();
}

void PrinterSurface::PdfNotWritten() const
{
    throw SurfaceError(errPathFileAccess,
                       QStringLiteral("PDF ファイル「%1」を書き込めませんでした。%2")
                           .arg(platform::files::PlaceOf(pdfFile_->Target()), pdfFile_->FailureReason()));
}

const QPagedPaintDevice& PrinterSurface::Device() const
{
    if (IsPdf())
        return *pdf_;
    return *printer_;
}

const QPaintDevice& PrinterSurface::MetricsDevice() const { return Device(); }

double PrinterSurface::PixelsPerMmX() const { return Device().logicalDpiX() / 25.4; }

double PrinterSurface::PixelsPerMmY() const { return Device().logicalDpiY() / 25.4; }

void PrinterSurface::Paint(std::function<void(QPainter&)> op) { page_.push_back(std::move(op)); }

void PrinterSurface::Cls() { throw SurfaceError(errNotSupported, kNotSupportedText); }

void PrinterSurface::BeginPdf()
{
    if (!pdfFile_->open(QIODevice::WriteOnly))
        PdfNotWritten();
    if (!painter_.begin(pdf_.get()))
        throw SurfaceError(errPrinter, QStringLiteral("PDF ファイル「%1」を書き始められませんでした。")
                                           .arg(platform::files::PlaceOf(pdfFile_->Target())));
}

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
    if (!painter_.isActive())
        BeginPdf();
    else if (!pdf_->newPage())
        throw SurfaceError(errPrinter, QStringLiteral("PDF ファイル「%1」に次のページを加えられませんでした。")
                                           .arg(platform::files::PlaceOf(pdfFile_->Target())));
    for (const auto& op : page)
        op(painter_);
    ++pagesSent_;
}

void PrinterSurface::SavePicture(const QString&) { throw SurfaceError(errNotSupported, kNotSupportedText); }

void PrinterSurface::LoadPicture(const QString&) { throw SurfaceError(errNotSupported, kNotSupportedText); }

void PrinterSurface::AbortPage() { page_.clear(); }

}  // namespace platform::surface
