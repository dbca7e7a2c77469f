// Plastic section moduli of the column, by section shape, for the full plastic moment of the
// collapse-mechanism check.
#pragma once

#include <cstdint>

namespace quorvel {

// Moduli in cm³, three significant digits. Zpx is for bending in the pass direction (about the axis
// across it), Zpy about the other axis.
struct PlasticModuli {
    float Zpx = 0;
    float Zpy = 0;
    // False when the dimensions leave a formula without a value (a box wall of 0, a pipe of no
    // diameter); both moduli are 0 then. Pattern 11 computes nothing and stays true.
    bool Defined = true;
};

// D, B: depth in the pass direction and across it (pattern 10: pipe diameter and wall thickness in B);
// t1, t2: web and flange thickness (box: wall, t2 unused); r: root fillet or outer corner radius.
PlasticModuli CalcColumnPlasticModuli(std::int16_t columnType, float D, float B, float t1, float t2, float r);

// The same moduli as computed, in mm³, before the rounding.
PlasticModuli ColumnPlasticModuliMm3(std::int16_t columnType, float D, float B, float t1, float t2, float r);

// x rounded to n significant digits: first to n + 1 digits by scientific formatting, then half up to n.
float RoundSignificant(float x, std::int16_t n);

}  // namespace quorvel
