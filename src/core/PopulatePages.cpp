#include "core/PopulatePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

void PopulatePages(void* data, std::size_t bytes)
{
#if defined(__linux__)
    constexpr int PopulateWrite = 23; // MADV_POPULATE_WRITE, Linux 5.14; older kernels refuse it
    if (data == nullptr || bytes == 0)
        return;
    // A page that holds any byte of the range is mapped writable: the pages
    // shared with neighbours are taken too.
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = std::uintptr_t(data) & ~(page - 1);
    const auto end = (std::uintptr_t(data) + bytes + page - 1) & ~(page - 1);
    madvise(reinterpret_cast<void*>(begin), end - begin, PopulateWrite);
#else
    (void)data;
    (void)bytes;
#endif
}
