// The values that the checks of a direction pass hand on to the checks after them: the two design load
// sets, the eccentricity and its limits, the neutral axis, the bolt tension, the concrete bearing stress
// and the circular-plate values of the round column. CalcReport owns one; a value that a check does not
// assign keeps what an earlier check (or case) left in it. A value that bad input left undefined (a zero
// divisor, no root) holds NaN: read such values through Known() (computed_value.h), which makes them
// print as "計算できません" and fail their verdicts.
#pragma once

#include <QString>
#include <cstdint>
#include <limits>

namespace quorvel {

// What a check stores for a value it could not compute.
inline constexpr float UndefinedValue = std::numeric_limits<float>::quiet_NaN();

// Which loads a check takes: 1 = the design loads of the pass, 2 = the doubled stresses of the
// collapse-mechanism check.
enum LoadSetNo : std::int16_t { DesignLoadSet = 1, DoubledLoadSet = 2 };

// The symbols the report prints for the loads of a set: "Nd", "Md", "Qd", or under the doubled stresses
// "ND", "MD", "QD", so that each formula names the numbers it substitutes.
struct LoadSymbols {
    QString N, M, Q;
    // Load set 1 takes Md and Qd as magnitudes (the stress block shows them as entered, signed); the
    // doubled stresses are magnitudes already (2|Md|, 2|Qd|).
    bool TakesMagnitudes = false;

    // The moment or shear as the checks take it, with the direction's suffix: "|Mdx'|", "MD".
    QString Taken(const QString& symbol, const QString& suffix = QString()) const
    {
        const QString bar = TakesMagnitudes ? QStringLiteral("|") : QString();
        return bar + symbol + suffix + bar;
    }
};
inline LoadSymbols LoadSymbolsOf(std::int16_t loadSet)
{
    if (loadSet == DoubledLoadSet)
        return {QStringLiteral("ND"), QStringLiteral("MD"), QStringLiteral("QD"), false};
    return {QStringLiteral("Nd"), QStringLiteral("Md"), QStringLiteral("Qd"), true};
}

// Axial force (kN), moment (kN·m) and shear (kN) of one load set.
struct LoadTriple {
    float N = 0;
    float M = 0;
    float Q = 0;
};

struct CheckState {
    // Load set 1, copied from the pass loads once the zero-load question is answered.
    float Nd = 0;
    float Md = 0;
    float Qd = 0;
    // Load set 2: set by the collapse-mechanism chapter (policy 3: NL − 2|NE|; policies 1 and 2: the first
    // column's, NL + 2|NE|).
    float ND = 0;
    float MD = 0;
    float QD = 0;

    // Anchor-bolt check, rectangular plate (patterns 1–9, 11).
    float e = 0;               // eccentricity M·1000/N, whole mm; 0 when N = 0
    float KernLimit = 0;       // B/6, one decimal
    float NoTensionLimit = 0;  // B/6 + du/3, one decimal
    float Xn = 0;              // neutral-axis depth, whole mm; only written when the bolts are in tension
    float Z = 0;               // total anchor-bolt tension, kN; only written when the bolts are in tension

    // Round column (pattern 10): the neutral axis of the circular plate and what depends on it.
    float XnCircular = 0;  // whole mm
    float ThetaN = 0;      // angle of the compression zone, radians
    float CosThetaN = 0;
    float SinThetaN = 0;
    float Snc = 0;             // first moment of the transformed section about the neutral axis
    float Inc = 0;             // second moment
    float TCircular = 0;       // total anchor-bolt tension, kN
    float dPrimeCircular = 0;  // tension-bolt centroid to the plate edge, mm
    float dCircular = 0;       // compression edge to the tension-bolt centroid, mm

    // "'" for the diagonal column (pattern 11), "" otherwise; DirSuffix & PrimeMark.
    QString PrimeMark;
    QString DirPrimeSuffix;

    // Concrete bearing stress σc of the last concrete check, one decimal, N/mm².
    float ConcreteBearingStress = 0;

    LoadTriple Loads(std::int16_t loadSet) const
    {
        if (loadSet == DoubledLoadSet)
            return {ND, MD, QD};
        return {Nd, Md, Qd};
    }
};

}  // namespace quorvel
