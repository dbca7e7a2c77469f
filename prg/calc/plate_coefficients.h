// Bending-moment coefficients β of a base-plate panel loaded by the concrete bearing stress, by the
// panel's support condition and aspect ratio λ, and the choice of panel by column-base pattern.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace quorvel {

// One table row: λ = 1.0 + 0.1 × row, and its coefficient β.
struct PlateCoefRow {
    float lambda = 0;
    float beta = 0;
};

struct PlateCoefficientTables {
    std::array<PlateCoefRow, 31> PlateCoef22{};   // two sides fixed, two free; λ 1.0 .. 4.0
    std::array<PlateCoefRow, 11> PlateCoef31S{};  // three sides fixed, free short side; λ 1.0 .. 2.0
    std::array<PlateCoefRow, 31> PlateCoef31L{};  // three sides fixed, free long side; λ 1.0 .. 4.0
};

// The three tables, built afresh for each report run.
PlateCoefficientTables BuildPlateCoefficientTables();

// Table row of an aspect ratio: 10 × (ratio − 1), the ratio rounded half up to one decimal in single
// precision (so 1.05 gives 0, being stored just below the half, and 1.25 gives 3).
std::int16_t RatioRowIndex(float ratio);

// The panel of the compression-side plate check and its coefficient.
struct PlatePanelCoefficient {
    // False for patterns without a panel (10, or a pattern outside 1..11): nothing is set then.
    bool Set = false;
    // False when a panel side is zero or negative (a plate not larger than the column) or a ratio
    // falls outside its table: no β can be read then, and beta is 0 for the ratio rules.
    bool Defined = false;
    QString code;  // "1", "22", "31S" or "31L"
    float Lx = 0, Ly = 0;
    std::optional<float> lambda;  // the capped ratio; not set for the cantilever "1"
    float beta = 0;
};

// The panel with one side fixed: it spans its reach Ly and has β = 1.
inline bool IsCantilever(const PlatePanelCoefficient& p) { return p.code == QStringLiteral("1"); }

// Dd, Do: column depths of the checked and the other direction; Bd, Bo: plate sizes (PlateLength,
// PlateWidth); cornerLength: pattern 11's CornerLength of the checked direction.
PlatePanelCoefficient SelectPlatePanelCoefficient(const PlateCoefficientTables& tables, std::int16_t columnType,
                                                  float Dd, float Do, float Bd, float Bo, float cornerLength);

}  // namespace quorvel
