// Printing steps that the check chapters share: a line at a tab stop, a text beside it on the same line,
// a verdict on the line, numbered headings. Texts may carry "²" for a raised "2" (report_lines.h).
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// x positions of the check chapters: LeftMargin + a tab stop (T4T2 = LeftMargin + ReportTab4 + ReportTab2).
struct CheckTabs {
    explicit CheckTabs(const ReportWriter& w);
    float T1, T3, T4, T5, T6;
    float T4T2;  // 43 mm: beside a symbol at T4
    float T5T2;  // 48 mm: beside a symbol at T5
};

// "A line at x": the spaced step, then the text at x.
void LineAt(ReportWriter& w, float x, const QString& text);
// "Beside it": the text at x on the current line (CurY unchanged).
void BesideAt(ReportWriter& w, float x, const QString& text);
// The comparison text with relation and verdict appended (a failure enters the NG list first), printed
// at x on the current line.
void VerdictBesideAt(ReportWriter& w, float x, const QString& text, const QString& relation, bool passed);
// The same after the spaced step.
void VerdictLineAt(ReportWriter& w, float x, const QString& text, const QString& relation, bool passed);

// Texts printed one right after the other on the current line, each followed by its raised small
// superscript (none when empty): {{"Xn", "3"}, {" + 3(e - D/2)Xn", "2"}, {" = 0", ""}}.
struct TextWithSuperscript {
    QString Text;
    QString Sup;
};
void PrintWithSuperscripts(ReportWriter& w, std::initializer_list<TextWithSuperscript> pieces);

// A heading counter written with its pattern ("#0", "(#0)", "#0)").
QString HeadingNumber(std::int16_t n, const QString& pattern);

// A numbered section of a check ("n) title" at T3): room kept for `keep` lines after a blank spaced line,
// then the next section number.
void SectionHeadingLine(ReportWriter& w, HeadingCounters& headings, std::int16_t keep, const QString& title);

}  // namespace quorvel
