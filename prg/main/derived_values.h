// Values the input panel derives from other boxes when those are left: half the column sizes and the
// allowable stresses of the anchor bolt, the base plate and the concrete. Pure text in, text out.
#pragma once

#include <QString>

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

}  // namespace quorvel
