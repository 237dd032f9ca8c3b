/*
 * Passes the page-aligned inside of a block to madvise on Linux, and does nothing elsewhere.
 */
#include "platform/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

void AdviseHugePages(const void* data, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t HugePage = std::size_t(2) << 20;
    if (data == nullptr || bytes < HugePage)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, keeping neighbouring memory out: with 4096-byte
    // pages, address 5000 becomes 8192.
    const auto begin = (std::uintptr_t(data) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(data) + bytes) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // advice only: a refusal changes nothing
#else
    (void)data;
    (void)bytes;
#endif
}
