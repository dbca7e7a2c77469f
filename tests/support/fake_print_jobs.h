// The printer's one-page jobs for tests: each job is kept with its title, what its printer carried for the job
// (copies, collation, range, page order, print-system options, page layout) and the texts drawn on its page.
// A job can be refused.
#pragma once

#include "platform/surface/print_jobs.h"
#include "platform/surface/report_surface.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace testsupport {

// A page that keeps only the texts drawn on it.
class TextRecordingPage : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList Texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int dpi = 600;
        switch (metric) {
        case PdmWidth: return 210 * dpi * 10 / 254;
        case PdmHeight: return 297 * dpi * 10 / 254;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi;
        case PdmNumColors: return 2;
        case PdmDepth: return 1;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return QPaintEngine::User; }
        QStringList texts;
    };
    mutable Engine engine_;
};

class FakePrintJobs : public platform::surface::PrintJobs {
public:
    struct Job {
        QString Title;
        QStringList Texts;  // drawn on the page, in drawing order
        int Copies = 0;
        bool Collate = false;
        QPrinter::PrintRange Range = QPrinter::AllPages;
        int FromPage = 0;
        int ToPage = 0;
        QPrinter::PageOrder Order = QPrinter::FirstPageFirst;
        QStringList PrintSystemOptions;  // name, value, name, value, ...
        bool FullPage = false;
        QMarginsF Margins;         // millimetres
        QMarginsF MinimumMargins;  // millimetres

        // The number in the page's footer "- n -"; empty for a page without one.
        QString Footer() const
        {
            static const QRegularExpression footer(QStringLiteral("^- (-?\\d+) -$"));
            for (const QString& text : Texts)
                if (const auto match = footer.match(text); match.hasMatch())
                    return match.captured(1);
            return {};
        }
    };

    void PrintJob(QPrinter& printer, const platform::surface::PageDrawing& page) override
    {
        if (Refuse && Refuse(printer.docName()))
            throw platform::surface::SurfaceError(platform::surface::errPrinter, "the printer refused the job");
        Job job;
        job.Title = printer.docName();
        job.Copies = printer.copyCount();
        job.Collate = printer.collateCopies();
        job.Range = printer.printRange();
        job.FromPage = printer.fromPage();
        job.ToPage = printer.toPage();
        job.Order = printer.pageOrder();
        job.PrintSystemOptions =
            printer.printEngine()->property(QPrintEngine::PrintEnginePropertyKey(0xfe00)).toStringList();
        job.FullPage = printer.fullPage();
        QPageLayout layout = printer.pageLayout();
        layout.setUnits(QPageLayout::Millimeter);
        job.Margins = layout.margins();
        job.MinimumMargins = layout.minimumMargins();
        TextRecordingPage recorder;
        QPainter painter(&recorder);
        for (const auto& op : page)
            op(painter);
        painter.end();
        job.Texts = recorder.Texts();
        Jobs.append(job);
    }

    // Footers of the jobs in the order sent; "" for a page without a number.
    QStringList Footers() const
    {
        QStringList footers;
        for (const Job& job : Jobs)
            footers << job.Footer();
        return footers;
    }

    QList<Job> Jobs;
    std::function<bool(const QString& title)> Refuse;  // refuses the jobs of these titles when set
};

}  // namespace testsupport
