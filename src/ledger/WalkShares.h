#pragma once
// A walk over many journal lines cut into shares that a few threads walk at
// once: share 0 on the calling thread, the others on threads of their own.
// Each share keeps its own results; the caller combines them in share order.

#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

// How many shares a walk over `total` lines takes: one per 131,072 lines,
// at most 4 and at most the processors this program may run on.
int WalkShareCount(std::int32_t total);

// The first line of share k of `count` (k = count: the end of the walk).
inline std::int32_t WalkShareStart(std::int32_t total, int count, int k)
{
    return std::int32_t(std::int64_t(total) * k / count);
}

// Runs walk(k) for shares 1 .. count - 1 on threads and then here(), the
// calling thread's own part (share 0 with whatever else it does meanwhile);
// a share that gets no thread is walked here afterwards. Returns when every
// share is done; the first exception a share threw is thrown again.
template <class Walk, class Here>
void RunWalkShares(int count, const Walk& walk, const Here& here)
{
    std::vector<std::exception_ptr> failure(std::size_t(count > 1 ? count - 1 : 0));
    std::vector<bool> runHere(failure.size(), false);
    const auto guarded = [&](int k) {
        try {
            walk(k);
        } catch (...) {
            failure[std::size_t(k - 1)] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int k = 1; k < count; ++k) {
            try {
                workers.emplace_back(guarded, k);
            } catch (const std::system_error&) {
                runHere[std::size_t(k - 1)] = true;
            }
        }
        here();
        for (int k = 1; k < count; ++k) {
            if (runHere[std::size_t(k - 1)])
                guarded(k);
        }
    }
    for (const std::exception_ptr& thrown : failure) {
        if (thrown)
            std::rethrow_exception(thrown);
    }
}
