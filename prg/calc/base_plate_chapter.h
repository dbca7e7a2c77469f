// The report section ") ベースプレートの板厚の検討": the compression side and, when the bolts are in
// tension, the tension side of a rectangular base plate.
#pragma once

#include <QString>

#include "prg/calc/base_plate_check.h"
#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// The printed description of a panel's support code.
QString SupportDescription(const QString& code);

// Raises SectionNo for the section and SubSectionNo for each side; prints nothing when the result was
// not checked (no rectangular plate).
void PrintBasePlateChapter(ReportWriter& w, HeadingCounters& headings, const BasePlateCheckResult& r);

}  // namespace quorvel
