// The size limit of the plate scans: the neutral-axis and compression-angle searches walk across the plate
// in fixed steps (1 mm or 0.1 mm), so their time grows with the plate and never ends for an infinite one.
#pragma once

namespace quorvel {

// 100 m: tens of times any buildable column-base plate, so no real plate is refused, while a scan up to it
// stays within a million steps (a fraction of a second).
inline constexpr float LargestScannedPlate = 100000.0f;

// False for a plate size (mm) beyond LargestScannedPlate or not a number; such a plate is not scanned and
// has no neutral axis. Sizes of 0 and below stay the checks' own concern.
inline bool IsScannablePlate(float size) { return size <= LargestScannedPlate; }

}  // namespace quorvel
