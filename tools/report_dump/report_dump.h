// The report run of report_dump: the project's report drawn headless on a copy of the project, as the
// report window would draw it at 100 %, with the zero-load question answered OK.
#pragma once

#include <QStringList>

#include "tools/report_dump/dump_options.h"

namespace quorvel::tools {

struct DumpResult {
    int Pages = 0;          // preview pages, written as page-N.png
    int PrintedPages = 0;   // pages of report.pdf (with --print)
    QStringList NgPages;    // the preview's NG list without its heading
    QStringList Questions;  // the texts of the questions answered OK
};

// Writes to options.OutDir: page-N.png (the preview's page images), report.txt (every text of the
// preview, see text_dump.h), ng.txt (the NG list's pages, one a line), and with --print report.pdf.
// Text files are UTF-8 with LF line ends. The project file is only read. Needs a QGuiApplication.
// Throws std::runtime_error (or the database's and surfaces' errors) when the run cannot be made.
DumpResult RunReportDump(const DumpOptions& options);

}  // namespace quorvel::tools
