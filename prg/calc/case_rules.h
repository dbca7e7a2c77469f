// The rules a case must meet before its report can be checked: every value a number that its field can
// hold, the sizes, strengths and counts above zero, and a base that can be built. The report applies them
// to each case it reads; the input panel applies the same rules to what a commit would store.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "prg/calc/case_data.h"

namespace quorvel {

enum class CaseFaultKind {
    NotANumber,         // text where a number belongs
    OutOfField,         // not finite, or beyond what the field can hold
    NotAboveZero,       // a size, strength or count of zero or less
    Negative,           // below zero where zero is allowed
    NotWhole,           // a count or a choice with a fraction
    OutOfChoices,       // a pattern, policy or rib choice the program does not know
    TooFewBolts,        // fewer bolts than the layout needs
    TooLong,            // a text longer than its field
    BoltPastPlateEdge,  // the bolt hole reaches the plate's edge
    BoltWithinColumn,   // the bolt hole reaches into a box or pipe column
    PlateNotLarger,     // the plate does not reach past the column
    WallTooThick,       // a flange or wall as thick as half the section
    CornerTooLarge,     // a box's corner radius past half its narrower side
    WeldWithoutLength,  // fillet welds that leave the rib no effective length
};

struct CaseFault {
    CaseFaultKind Kind;
    QString Field;       // the case-table field at fault
    QString OtherField;  // the field it was measured against, or empty
};

// The first rule a case breaks, or nothing. A value is as stored: Null reads as 0, a number as itself,
// a text as the number it spells (a text that spells none is no number).
std::optional<CaseFault> FindCaseFault(const CaseFieldSource& stored);

// The pattern the case's field holds, when it is a known one (even where another field holds no number).
std::optional<int> KnownPatternOf(const CaseFieldSource& stored);

// The first field that holds no number its column can hold (or an unknown pattern): such a case cannot
// even be read into the working set.
std::optional<CaseFault> FindFieldFault(const CaseFieldSource& stored);

// The geometry rules alone, for a case whose sizes are numbers above zero.
std::optional<CaseFault> FindGeometryFault(const CaseFieldSource& stored, int ptn);

// Sizes that are numbers each but whose derived lengths are none (a diagonal plate of 1e30 mm squares
// past the range of a Single): checked once the working set has taken the case and its direction.
std::optional<CaseFault> FindDerivedFault(const CaseWorkingSet& ws);

// Whether a value can be stored in a field of the case table: a whole number within 16 bits for the
// choice fields, a finite Single for the number fields, at most 255 characters for the remark.
std::optional<CaseFaultKind> StorageFault(const QString& field, double value);
bool RemarkFits(const QString& remark);

// The fewest bolts a pattern's layout stands on: three on a circle, one per side otherwise.
int FewestBolts(int ptn);

// Whether a round column's stored values are numbers and its bolt count puts bolts on a circle, so that
// the tension-side bolts and their centroid dt can be worked out, also for a case that breaks another rule.
bool HasItsBoltCircle(const CaseFieldSource& stored);

// A field's name in messages: the caption of its box on the input panel, by pattern (the boxes take
// other meanings for some patterns).
QString CaseFieldCaption(const QString& field, int ptn);

// The report's line for a case it cannot check.
QString CaseFaultLine(const CaseFault& fault, int ptn);

}  // namespace quorvel
