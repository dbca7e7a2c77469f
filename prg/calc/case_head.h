// The head of a case in the full report: the caption, the column line with its steel grade, and the
// sentence that names the design policy.
#pragma once

#include <QString>
#include <cstdint>

#include "prg/calc/case_data.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// "柱 Ｈ-400×200×8×13 r = 16", "柱 ○-318.5×10.3", "柱 □-300×300×12": the column of the pass direction.
QString ColumnLineText(const CaseWorkingSet& ws, std::int16_t dir);
// " (SN490)"; a diagonal column adds "（但し、◇方向に配置）".
QString SteelGradeText(const CaseWorkingSet& ws);
// The design policy in words (the round column, pattern 10, prints none); empty for a policy outside 0..3.
QString DesignPolicySentence(const CaseWorkingSet& ws);

// The caption at (CurX, CurY) in the report font at the large size.
void PrintCaseCaption(ReportWriter& w, const QString& fontName, const QString& caption);
// One spaced step down; the column text at the large size, then the grade text at the body size
// behind it on the same bottom line. LineHeight is the body size's afterwards.
void PrintColumnLine(ReportWriter& w, const QString& columnText, const QString& gradeText);
// 1.3 spaced steps down, the sentence at LeftMargin + ReportTab1.
void PrintDesignPolicy(ReportWriter& w, const QString& sentence);

}  // namespace quorvel
