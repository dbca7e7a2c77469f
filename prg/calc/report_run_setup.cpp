#include "prg/calc/report_run_setup.h"

namespace quorvel {

void BeginReportRun(ReportWriter& w, bool printing)
{
    if (printing) {
        w.PageCount = 0;
        w.PreviewScale = 1.0f;
    } else {
        if (w.PageCount > 0) {
            w.DeletePageImages();
            w.PageCount = 0;
        }
        w.PreviewScale = ReportWriter::PreviewFontScale;
    }
    w.ComputeFontSizes();
    w.PageCount = 0;
    w.ForgetPlacedTexts();
    w.SetReportTabStops();
}

}  // namespace quorvel
