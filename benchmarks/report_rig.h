// What the report window sets up for a report run, without the window: the program state of the open
// project, the writer with its options and NG list, the report run, and a message box that answers the
// zero-load question with OK.
#pragma once

#include <QSize>

#include "benchmarks/bench_project.h"
#include "platform/forms/message_boxes_service.h"
#include "prg/calc/calc_report.h"
#include "prg/calc/ng_list.h"
#include "prg/calc/report_options.h"
#include "prg/calc/report_writer.h"

namespace platform::surface {
class SharedFontFiles;
}

namespace quorvel::bench {

class AnswerOk : public platform::forms::MessageBoxes {
public:
    int MsgBox(const QString&, int, const QString&) override { return platform::forms::vbOK; }
    void Beep() override {}
};

// The preview canvas at a zoom of pct per cent, in pixels of a 96 dpi screen, as the report window sizes it.
QSize PreviewCanvasSize(const PageModel& page, float pct);

// The report fonts held in memory for the painting threads, as the program holds them: one for the process.
platform::surface::SharedFontFiles& ReportFonts();

struct ReportRig {
    ReportRig();

    ProgramState state;
    ReportOptions options;
    AnswerOk boxes;
    NgItems ng;
    ReportWriter writer{state, options};
    CalcReport report{state, options, writer, boxes};
};

}  // namespace quorvel::bench
