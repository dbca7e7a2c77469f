// The printer: A4 portrait pages in millimetres, each finished page handed on as its own print job.
// When no printer is set up the pages go to one PDF file per print command instead.
#pragma once

#include "platform/surface/painted_surface.h"
#include "platform/surface/print_jobs.h"

#include <QPainter>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace platform::files {
class FileOps;
class ReplacingFile;
}  // namespace platform::files

namespace platform::surface {

class PrinterSurface : public PaintedSurface {
public:
    // Takes each finished page for its print job, on the printer the page was drawn for.
    using PageEnded = std::function<void(QPrinter& printer, PageDrawing page)>;

    // A printer as the printer dialog left it, set up here for one-page jobs; every finished page goes to pageEnded.
    PrinterSurface(std::unique_ptr<QPrinter> printer, PageEnded pageEnded);
    // A PDF file written when the print command finishes (replacing an older file of that name); a command
    // that does not finish leaves none. Its bytes go through files, so that a write that fails is seen.
    static std::unique_ptr<PrinterSurface> ToPdf(platform::files::FileOps& files, const QString& pdfPath);
    // The same, written to the disk.
    static std::unique_ptr<PrinterSurface> ToPdf(const QString& pdfPath);
    // True when the system has a printer to print on.
    static bool PrinterIsSetUp();

    ~PrinterSurface() override;
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    // Ends the print command: the PDF takes its name; an unfinished page is dropped. Throws SurfaceError
    // (errPathFileAccess) with the system's reason when any part of the PDF could not be written: then no file
    // has the chosen name, and an older file of that name is as it was.
    void Finish();
    // Ends a print command that did not complete: no PDF is left under its name (an older file stays).
    void Discard();
    // The printer the pages are drawn for; a PDF has none.
    QPrinter& Printer() { return *printer_; }
    // Pages finished so far.
    int PagesSent() const { return pagesSent_; }

    void Cls() override;
    void EndDoc() override;
    void SavePicture(const QString& path) override;
    void LoadPicture(const QString& path) override;
    void AbortPage() override;

protected:
    const QPaintDevice& MetricsDevice() const override;
    double PixelsPerMmX() const override;
    double PixelsPerMmY() const override;
    void Paint(std::function<void(QPainter&)> op) override;

private:
    explicit PrinterSurface(std::unique_ptr<platform::files::ReplacingFile> pdfFile);
    bool IsPdf() const { return pdfFile_ != nullptr; }
    const QPagedPaintDevice& Device() const;
    // The PDF's first page: the file is opened and the painter begun.
    void BeginPdf();
    [[noreturn]] void PdfNotWritten() const;

    std::unique_ptr<QPrinter> printer_;                        // printing on a printer
    std::unique_ptr<platform::files::ReplacingFile> pdfFile_;  // printing into a PDF: the file and its writer
    std::unique_ptr<QPdfWriter> pdf_;
    PageEnded pageEnded_;
    QPainter painter_;  // the PDF's, open from its first page to Finish
    // The page being drawn: handed on at its end, so an aborted page never reaches the printer
    // and a page end with nothing drawn sends no blank page.
    PageDrawing page_;
    int pagesSent_ = 0;
};

}  // namespace platform::surface
