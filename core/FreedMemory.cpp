#include "core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void mapLargeBlocksOnTheirOwn()
{
#if defined(__GLIBC__)
    // A bound set here is kept: the library no longer raises it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}
