// The C library allocator's threshold for blocks taken straight from the system, fixed for a program
// that paints its pages on many threads.
#pragma once

namespace platform::surface {

// By default the threshold rises to the largest such block freed so far, and each thread's heap may then
// keep up to twice that much free memory before handing any back: once a page image or a font had been
// freed, the eight painting threads kept about 15 MB they no longer used (a 500-case report). With a fixed
// threshold the blocks above it (large page images, fonts) go back to the system when freed, and the
// heaps are trimmed as usual. Call it once, first thing in main.
void FixAllocatorThreshold();

}  // namespace platform::surface
