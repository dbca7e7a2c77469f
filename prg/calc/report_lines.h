// Small printing steps the report chapters share, on top of the writer's primitives.
#pragma once

#include <QString>

#include "prg/calc/report_writer.h"

namespace quorvel {

// The unit markers of composed report texts: "N/mm²" is printed as "N/mm" with a raised small "2",
// "mm³" as "mm" with a raised small "3".
inline constexpr QChar SquareMark = QChar(0x00B2);
inline constexpr QChar CubeMark = QChar(0x00B3);

// A number as the report writes a value "as entered": shortest decimal form, no blank, no zero before
// the point (0.5 is ".5").
QString AsEntered(float value);
// A value that sums or subtracts entered ones (Nd = |NL ± NE|, ND, dtl = (2R − D)/2 − a) as entered, to
// six significant digits: a Single holds about seven, and the seventh of such a value is noise
// (460.1 − 368.1 is 91.99998).
QString AsEnteredSum(float value);
// A number written after an operator, bracketed when negative ("2×(-150.0)"), so that the sign the
// formula applies and the number's own stay apart.
QString AfterOperator(const QString& number, float value);

// Prints text at (CurX, CurY) as PrintAt does; each "²" ("³") in it becomes the superscript "2" ("3")
// after the part before it, and the next part continues behind the superscript. CurY does not move.
void PrintWithSquares(ReportWriter& w, const QString& text);

// The text at x on the current line (CurY stays), squares and cubes raised as PrintWithSquares does.
void PrintBeside(ReportWriter& w, float x, const QString& text);

// The spaced step (CurY += LineSpacing × LineHeight), then the text at x.
void PrintSpacedLine(ReportWriter& w, float x, const QString& text);

// The column of the values beside a label: x, or further right when the label would run into it.
float BesideLabel(ReportWriter& w, float labelX, const QString& label, float x);

}  // namespace quorvel
