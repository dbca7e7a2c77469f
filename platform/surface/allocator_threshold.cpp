#include "platform/surface/allocator_threshold.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's headers
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::surface {

void FixAllocatorThreshold()
{
#if defined(__GLIBC__)
    // Above a page image at 100 % (2.6 MB), so paging through the preview reuses the heap's memory.
    constexpr int kThreshold = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kThreshold);
#endif
}

}  // namespace platform::surface
