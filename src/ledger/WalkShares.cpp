/*
 * Picks the number of threads for a journal walk from its length and the usable processors.
 */
#include "ledger/WalkShares.h"

#include <algorithm>

#include <sched.h>

int WalkShareCount(std::int32_t total)
{
    constexpr std::int32_t LeastShareLines = 1 << 17;
    constexpr int MostShares = 4;
    cpu_set_t usable;
    CPU_ZERO(&usable);
    const int processors = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
    // With four processors, 300,000 lines give 2 shares.
    return std::clamp(std::min(processors, MostShares), 1, std::max(1, total / LeastShareLines));
}
