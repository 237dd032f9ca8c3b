// Work started on a thread of its own gives its result, or what it threw,
// to the caller that asks for it, also when the system starts no thread:
// the out-of-memory guard of the caller then sees memory that ran out in
// the work as its own.

#include "platform/OwnThreadWork.h"
#include "support/ThreadStarts.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <thread>

TEST(OwnThreadWork, GivesTheResultOrThrowsWhatTheWorkThrewWithOrWithoutAThread)
{
    for (const bool threads : {true, false}) {
        SCOPED_TRACE(threads ? "a thread" : "no thread");
        std::optional<ScopedThreadStartFailure> noThreads;
        if (!threads)
            noThreads.emplace();
        const int refusedBefore = ScopedThreadStartFailure::refused();
        const std::thread::id caller = std::this_thread::get_id();
        std::future<std::thread::id> ranOn = StartOnOwnThread([] { return std::this_thread::get_id(); });
        std::future<int> failing = StartOnOwnThread([]() -> int { throw std::bad_alloc(); });
        EXPECT_EQ(ranOn.get() == caller, !threads);
        EXPECT_THROW(failing.get(), std::bad_alloc);
        EXPECT_EQ(ScopedThreadStartFailure::refused() > refusedBefore, !threads);
    }
}
