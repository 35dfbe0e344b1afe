#include "core/FreedMemory.h"

#include <atomic>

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

namespace {
std::atomic<int> returns{0};
}

void returnFreeHeapRoom()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    returns.fetch_add(1, std::memory_order_relaxed);
}

int freeHeapRoomReturns() { return returns.load(std::memory_order_relaxed); }
