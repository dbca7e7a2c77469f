// The preview's report surface when pages are painted later: it measures exactly as the page canvas
// does at the canvas's current size, but keeps each page's drawing instead of painting it. Saving a page
// hands its drawing to whoever writes the page image; loading a page asks for it to be shown.
#pragma once

#include "platform/surface/display_list.h"
#include "platform/surface/page_canvas.h"

#include <functional>

namespace platform::surface {

// A finished page: the file it is saved as and what it takes to paint it.
struct RecordedPage {
    QString Path;
    DisplayList Drawing;
    QSize PixelSize;
    int DotsPerMeterX = 0;
    int DotsPerMeterY = 0;

    // The page painted on its blank image; unfinished when giveUp answers true.
    QImage Paint(const std::function<bool()>& giveUp = {}) const;
    // The same, painted on image: its memory is used again when it is the page's size, so a thread that
    // paints page after page keeps one image instead of taking and freeing one per page.
    void PaintOn(QImage& image, const std::function<bool()>& giveUp = {}) const;
};

class PageRecorder : public PaintedSurface {
public:
    // canvas: the page canvas whose size and resolution the pages take; save: called for each saved page;
    // load: called to show the saved page of a path.
    PageRecorder(const PageCanvas& canvas, std::function<void(RecordedPage)> save,
                 std::function<void(const QString&)> load);

    // The drawing of the page in progress.
    const DisplayList& Drawing() const { return drawing_; }

    void Cls() override;
    void EndDoc() override;
    void SavePicture(const QString& path) override;
    // The page in progress becomes blank, as on the canvas, and the saved page is shown.
    void LoadPicture(const QString& path) override;
    void AbortPage() override;

protected:
    const QPaintDevice& MetricsDevice() const override { return canvas_.Image(); }
    double PixelsPerMmX() const override { return canvas_.Image().width() / canvas_.PageMm().width(); }
    double PixelsPerMmY() const override { return canvas_.Image().height() / canvas_.PageMm().height(); }
    void Paint(std::function<void(QPainter&)> op) override;
    void PaintText(const QString& fontName, float points, const QFont& font, QPointF baseline, QColor colour,
                   const QString& text) override;
    void PaintLine(QColor colour, int width, Qt::PenStyle style, QPointF p1, QPointF p2, bool box) override;

private:
    const PageCanvas& canvas_;
    std::function<void(RecordedPage)> save_;
    std::function<void(const QString&)> load_;
    DisplayList drawing_;
};

}  // namespace platform::surface
