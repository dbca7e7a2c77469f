// Bending of a rectangular base plate (patterns 1-9 and 11): on the compression side a panel of the
// plate carries the concrete bearing stress; on the tension side, only when the bolts are in tension,
// a strip of the plate carries the allowable force of one anchor bolt. Each side ends with a stress
// ratio against the plate's allowable bending stress.
#pragma once

#include <cstdint>

#include "prg/calc/case_data.h"
#include "prg/calc/computed_value.h"
#include "prg/calc/plate_coefficients.h"

namespace quorvel {

// What the earlier checks of the pass hand to this one.
struct BasePlateLoads {
    float ConcreteBearingStress = 0;  // σc, N/mm²
    float e = 0;                      // eccentricity, mm
    float NoTensionLimit = 0;         // B/6 + du/3, mm
};

struct PlateCompressionSide {
    PlatePanelCoefficient Panel;  // code, Lx, Ly, β
    float L = 0;                  // span: a cantilever's reach Ly, else the shorter panel side
    Computed Lambda;              // printed ratio: longer side over shorter, not capped; none for a cantilever
    Computed SigmaC;              // σc as received
    float t = 0;                  // plate thickness, mm
    float BPFt = 0;               // plate steel strength F, N/mm²
    Computed Mmax;                // N·mm per mm of width
    Computed Z;                   // mm³ per mm of width: t² / 6, whole mm³
    Computed SigmaB;              // N/mm²
    Computed Fb1;                 // allowable bending stress 1.5 F / 1.3, N/mm²
    Computed Ratio;               // σb / fb1, two decimals
    bool Passed = false;          // ratio < 1
};

struct PlateTensionSide {
    float Ab = 0;     // bolt shank area, mm²
    float ABSFt = 0;  // short-term allowable tension of the bolt, N/mm²
    float g = 0;      // lever arm from the bolt to the column face: dt − dc, pattern 11 dt' − D/2
    bool Diagonal = false;  // pattern 11: g is printed with dt' and D
    float dtPrime = 0, D = 0;
    // g ≤ 0 (bolts within the column's depth, dt ≤ D/2): the bolt does not stand off the column, the
    // strip has no lever and the check cannot be made; it fails and nothing below is computed.
    bool NoLever = false;
    float P = 0;        // allowable tension of one bolt, N
    float M = 0;        // N·mm
    float BoltDia = 0;  // φ, mm
    float B = 0;        // effective width φ + 2g, whole mm
    Computed Z;         // B·t² / 6, mm³
    Computed SigmaB;
    Computed Ratio;  // σb / fb1 of the compression side
    bool Passed = false;
};

struct BasePlateCheckResult {
    bool Checked = false;  // false for a pattern without a rectangular plate (10, unknown)
    PlateCompressionSide Compression;
    bool TensionSide = false;  // NoTensionLimit < e: the bolts are in tension
    PlateTensionSide Tension;
};

BasePlateCheckResult ComputeBasePlateCheck(const PlateCoefficientTables& tables, const CaseWorkingSet& ws,
                                           std::int16_t dir, const BasePlateLoads& loads);

}  // namespace quorvel
