#include "platform/Prefault.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

void PrefaultPages(void* data, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr std::size_t Smallest = std::size_t(64) << 10;
    if (data == nullptr || bytes < Smallest)
        return;
    // Every page that holds a byte of the block: the pages it shares with
    // its neighbours belong to the same mapping, and populating keeps what
    // they hold.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = std::uintptr_t(data) & ~(page - 1);
    const auto end = (std::uintptr_t(data) + bytes + page - 1) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE); // a refusal changes nothing
#else
    (void)data;
    (void)bytes;
#endif
}
