// Values the input panel derives from other boxes when those are left: half the column sizes and the
// allowable stresses of the anchor bolt, the base plate and the concrete. Pure text in, text out (boxes
// through PanelTexts).
#pragma once

#include <QString>

#include "prg/main/panel_texts.h"

namespace quorvel {

// dcx / dcy: half the size typed in TextDx / TextDy, in single precision, plain ("150", "162.5").
QString HalfDimensionText(const QString& sizeText);

// A strength box read as the derived-value procedures take it: its number in single precision, 0 for a
// text that is none.
float StrengthOf(const QString& text);

struct AnchorBoltAllowables {
    QString ABLFt;  // long-term tension
    QString ABSFt;  // short-term tension
};

struct BasePlateAllowables {
    QString BPLFt;  // long-term bending (fb1)
    QString BPSFt;  // short-term bending
    QString BPLFs;  // long-term shear (fs)
    QString BPSFs;  // short-term shear
};

struct ConcreteAllowables {
    QString LcFc;  // long-term compression
    QString ScFc;  // short-term compression
};

// Each value is the greatest whole number not above its expression, written without a blank.
AnchorBoltAllowables AnchorBoltAllowablesFor(float f);
BasePlateAllowables BasePlateAllowablesFor(float f);
ConcreteAllowables ConcreteAllowablesFor(float fc);

// The allowables written into their read-only boxes, as leaving a strength box writes them.
void WriteAnchorBoltAllowables(PanelTexts& boxes, float f);
void WriteBasePlateAllowables(PanelTexts& boxes, float f);
void WriteConcreteAllowables(PanelTexts& boxes, float fc);

// All eight worked out again from the strength boxes TextABF, TextBPF and TextcF: a commit stores them as
// the strengths give them, whatever a loaded row held in boxes the user cannot type into.
void DeriveAllowables(PanelTexts& boxes);

// The grid column of the strength an allowable's column is derived from; 0 for any other column.
int StrengthColumnOf(int column);

}  // namespace quorvel
