// The printer: A4 portrait pages in millimetres, each page its own print job.
// When no printer is set up the pages go to one PDF file per print command instead.
#pragma once

#include "platform/surface/painted_surface.h"

#include <QPainter>
#include <memory>
#include <vector>

class QPrinter;

namespace platform::surface {

class PrinterSurface : public PaintedSurface {
public:
    // A printer as the printer dialog left it; paper, orientation and units are set here.
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    // A PDF file written when the print command finishes (replacing an older file of that name).
    static std::unique_ptr<PrinterSurface> ToPdf(const QString& pdfPath);
    // True when the system has a printer to print on.
    static bool PrinterIsSetUp();

    ~PrinterSurface() override;
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    // Ends the print command: closes the PDF; an unfinished page is dropped.
    void Finish();
    // Pages sent so far.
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
    PrinterSurface(std::unique_ptr<QPrinter> printer, const QString& pdfPath);
    bool IsPdf() const { return !pdfPath_.isEmpty(); }

    std::unique_ptr<QPrinter> printer_;
    QString pdfPath_;  // the PDF's final name; the printer writes beside it until Finish
    QPainter painter_;
    // The page being drawn: sent at its end, so an aborted page never reaches the printer
    // and a page end with nothing drawn sends no blank page.
    std::vector<std::function<void(QPainter&)>> page_;
    int pagesSent_ = 0;
};

}  // namespace platform::surface
