#pragma once
// A piece of work run on a thread of its own while the caller goes on with
// other work. When the system starts no thread (the memory short for its
// stack) the work runs on the caller's thread when its result is asked for,
// so that nothing depends on the thread. Either way the result is taken
// with get(), which waits for it and throws there, in the caller, what the
// work threw (memory that ran out is then the caller's to report). Work on
// a thread whose result is never asked for is waited for when its future
// goes; without a thread such work never runs.

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

template <typename Work>
std::future<std::invoke_result_t<Work&>> StartOnOwnThread(Work work)
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        // No thread: the work waits for get().
    }
    return std::async(std::launch::deferred, std::move(work));
}
