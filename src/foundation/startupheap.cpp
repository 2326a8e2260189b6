#include "foundation/startupheap.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

std::size_t prepareStartupHeap(std::size_t bytes)
{
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
    if (bytes < 2 * hugePage || bytes > (std::size_t(1) << 30))
        return 0;
    // The reserve comes from the heap and stays there once freed. An
    // allocator that does not take these settings (a sanitizer's, say) is
    // left as it is.
    if (mallopt(M_MMAP_THRESHOLD, int(2 * bytes)) != 1 || mallopt(M_TRIM_THRESHOLD, int(2 * bytes)) != 1)
        return 0;
    // The threads allocate from this heap as well, instead of each from an
    // arena of its own.
    mallopt(M_ARENA_MAX, 1);
    void *reserve = std::malloc(bytes);
    if (!reserve)
        return 0;
    const auto start = reinterpret_cast<std::uintptr_t>(reserve);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(reserve);
    // Later large blocks get a mapping of their own again, from 1 MiB on.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Only whole huge pages inside the heap can be backed by one.
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = end & ~(hugePage - 1);
    if (start >= end || last <= first)
        return 0;
    if (madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE) != 0)
        return 0;
    return last - first;
#else
    (void)bytes;
    return 0;
#endif
}
