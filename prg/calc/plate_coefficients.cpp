#include "prg/calc/plate_coefficients.h"

#include "prg/state/column_base_pattern.h"

#include <cmath>
#include <cstddef>

namespace quorvel {
namespace {

// β by row, as the coefficient tables give them (the irregular rows stand as published).
constexpr std::array<double, 31> kBeta22{0.290, 0.325, 0.337, 0.358, 0.377, 0.389, 0.403, 0.416, 0.476, 0.434, 0.440,
                                         0.445, 0.452, 0.456, 0.460, 0.464, 0.468, 0.470, 0.472, 0.473, 0.475, 0.477,
                                         0.479, 0.481, 0.482, 0.483, 0.485, 0.486, 0.488, 0.489, 0.490};
constexpr std::array<double, 11> kBeta31S{0.340, 0.339, 0.338, 0.337, 0.336, 0.335, 0.334, 0.333, 0.332, 0.331, 0.330};
constexpr std::array<double, 31> kBeta31L{0.085, 0.100, 0.120, 0.140, 0.165, 0.187, 0.207, 0.225, 0.245, 0.260, 0.278,
                                          0.292, 0.305, 0.318, 0.332, 0.344, 0.353, 0.365, 0.375, 0.385, 0.395, 0.411,
                                          0.419, 0.415, 0.421, 0.427, 0.431, 0.434, 0.437, 0.441, 0.443};

template <std::size_t N> void Fill(std::array<PlateCoefRow, N>& table, const std::array<double, N>& betas)
{
    for (std::size_t k = 0; k < N; ++k)
        table[k] = {static_cast<float>((10 + static_cast<int>(k)) / 10.0), static_cast<float>(betas[k])};
}

// Looks λ up in a table; fails when the row lies outside it.
template <std::size_t N> bool Lookup(const std::array<PlateCoefRow, N>& table, float lambda, float& beta)
{
    const std::int16_t row = RatioRowIndex(lambda);
    if (row < 0 || static_cast<std::size_t>(row) >= N)
        return false;
    beta = table[static_cast<std::size_t>(row)].beta;
    return true;
}

PlatePanelCoefficient Panel(float lx, float ly)
{
    PlatePanelCoefficient p;
    p.Set = true;
    p.Lx = lx;
    p.Ly = ly;
    // Finite positive sides only; a zero side would divide by zero below.
    p.Defined = lx > 0 && ly > 0 && std::isfinite(lx) && std::isfinite(ly);
    return p;
}

PlatePanelCoefficient Cantilever(float lx, float ly)
{
    PlatePanelCoefficient p = Panel(lx, ly);
    p.code = QStringLiteral("1");
    p.beta = 1.0f;
    return p;
}

PlatePanelCoefficient TwoSide(const PlateCoefficientTables& tables, float lx, float ly)
{
    PlatePanelCoefficient p = Panel(lx, ly);
    p.code = QStringLiteral("22");
    if (!p.Defined)
        return p;
    float lambda = lx <= ly ? ly / lx : lx / ly;
    if (lambda > 4.0f)
        lambda = 4.0f;
    p.lambda = lambda;
    p.Defined = Lookup(tables.PlateCoef22, lambda, p.beta);
    return p;
}

PlatePanelCoefficient ThreeSide(const PlateCoefficientTables& tables, float lx, float ly)
{
    PlatePanelCoefficient p = Panel(lx, ly);
    const bool shortFree = lx < ly;
    p.code = shortFree ? QStringLiteral("31S") : QStringLiteral("31L");
    if (!p.Defined)
        return p;
    float lambda = shortFree ? ly / lx : lx / ly;
    const float cap = shortFree ? 2.0f : 4.0f;
    if (lambda > cap)
        lambda = cap;
    p.lambda = lambda;
    p.Defined = shortFree ? Lookup(tables.PlateCoef31S, lambda, p.beta) : Lookup(tables.PlateCoef31L, lambda, p.beta);
    return p;
}

}  // namespace

PlateCoefficientTables BuildPlateCoefficientTables()
{
    PlateCoefficientTables tables;
    Fill(tables.PlateCoef22, kBeta22);
    Fill(tables.PlateCoef31S, kBeta31S);
    Fill(tables.PlateCoef31L, kBeta31L);
    return tables;
}

std::int16_t RatioRowIndex(float ratio)
{
    const float whole = std::floor(ratio);
    const float fraction = ratio - whole;
    const double tenths = std::floor(static_cast<double>(fraction * 10.0f) + 0.5);
    return static_cast<std::int16_t>((whole - 1.0f) * 10.0f + tenths);
}

PlatePanelCoefficient SelectPlatePanelCoefficient(const PlateCoefficientTables& tables, std::int16_t columnType,
                                                  float Dd, float Do, float Bd, float Bo, float cornerLength)
{
    // Sizes named for the x direction: Dx = Dd, Dy = Do, Bx = Bd, By = Bo.
    const float Dx = Dd, Dy = Do, Bx = Bd, By = Bo;
    switch (columnType) {
    case pattern::Typ1: return ThreeSide(tables, Dx / 2.0f, Dy / 2.0f);
    case pattern::Typ2:
    case pattern::Typ3: return Cantilever(Dy, (Bx - Dx) / 2.0f);
    case pattern::Typ2_1: return TwoSide(tables, (Bx - Dx) / 2.0f, By / 2.0f);
    case pattern::Typ2_2: return ThreeSide(tables, Dy / 2.0f, (Bx - Dx) / 2.0f);
    case pattern::Typ3_1: return ThreeSide(tables, Dy, (Bx - Dx) / 2.0f);
    case pattern::Typ4_1:
    case pattern::Typ4_2: return TwoSide(tables, (Bx - Dx) / 2.0f, (By - Dy) / 2.0f);
    case pattern::Typ5: {
        // Read both ways and keep the larger coefficient; the second reading wins a tie.
        const PlatePanelCoefficient first = TwoSide(tables, (Bx - Dx) / 2.0f, (By - Dy) / 2.0f);
        const PlatePanelCoefficient second = ThreeSide(tables, Dy, (Bx - Dx) / 2.0f);
        if (!first.Defined)
            return first;
        if (!second.Defined)
            return second;
        return first.beta > second.beta ? first : second;
    }
    case pattern::Typ7: return Cantilever(Do, cornerLength);
    default: return {};
    }
}

}  // namespace quorvel
