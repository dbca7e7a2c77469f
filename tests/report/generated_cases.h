// Cases written from a fixed seed for the tests that read whole reports: every column-base pattern and
// design policy, each case aimed at a load band (within the kern, partial compression, bolt tension, net
// tension, negative moment and shear, rib plates, the axial-force ranges R1–R3 of the collapse check,
// the doubled stresses of policy 3). Each case is aimed with the checks themselves and kept only when it
// lands in its band.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <vector>

namespace quorvel::test {

// Where e stands against the plate: the kern, the partial compression without bolt tension, bolt
// tension. The round column: e small, moderate or large against the plate radius.
enum class EccentricityBand { Small, Moderate, Large };

// Which axial force the case takes: NL above |NE|, NE above NL (the base is pulled), or an N of the
// collapse check in range R1 (the compression-side column, NL + 2|NE|) or R3 (the tension-side one,
// NL − 2|NE|); R2 is where the others mostly fall.
enum class AxialBand { Ordinary, NetTension, RangeR1, RangeR3 };

struct GeneratedCase {
    QVariantMap fields;  // as the case grid writes a case
    QString caption;     // 適用
    int pattern = 0;
    int policy = 0;
    EccentricityBand eccentricity = EccentricityBand::Small;
    AxialBand axial = AxialBand::Ordinary;
    bool negative = false;  // Md and Qd entered negative
    bool ribs = false;
};

// `rounds` sets of cases, each set every pattern × policy × band once.
std::vector<GeneratedCase> GeneratedCases(std::uint32_t seed, int rounds);

QList<QVariantMap> FieldsOf(const std::vector<GeneratedCase>& cases);

}  // namespace quorvel::test
