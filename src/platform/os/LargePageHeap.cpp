#include "platform/os/LargePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace os {

namespace {

constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;
// The heap grows by this much beyond each request: the start's whole working set fits in one step,
// so the advice below covers it.
constexpr int GrowthStep = 64 << 20;
// Blocks up to this size (a window's image, a decoded picture) come from the heap: the largest
// value the allocator takes.
constexpr int LargestHeapBlock = 32 << 20;
// Free memory at the top of the heap is handed back only past this much.
constexpr int KeptFreeMemory = 128 << 20;

}  // namespace

void UseLargePagesForHeap()
{
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
    mallopt(M_TOP_PAD, GrowthStep);
    // One block larger than the free space left at the top makes the heap grow now, by a whole step.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void *volatile block = std::malloc(LargePage);
    std::free(block);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only whole large pages of the part just added: pages already in use stay as they are.
    const std::uintptr_t first = (before + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t last = after & ~(LargePage - 1);
    if (before != static_cast<std::uintptr_t>(-1) && last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace os
