// Plate sizes on either side of the largest plate the scans walk across, for the tests of each scan.
#pragma once

#include <cmath>
#include <vector>

#include "prg/calc/scan_limits.h"

namespace quorvel::test {

struct PlateSizeRow {
    const char* what;
    float size;    // mm
    bool scanned;  // the scan walks this plate to its edge
};

inline std::vector<PlateSizeRow> PlateSizesAroundTheScanLimit()
{
    const float largest = LargestScannedPlate;
    return {
        {"the largest scanned plate", largest, true},
        {"just beyond it", std::nextafter(largest, 2 * largest), false},
        {"an infinite plate", INFINITY, false},
        {"a plate that is no number", NAN, false},
    };
}

}  // namespace quorvel::test
