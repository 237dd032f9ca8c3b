#pragma once
// Ends the test program with a message when what it watches has not ended
// within its limit: a wait without a limit would otherwise hang the test
// run until CTest's own time-out, which names nothing. Made before anything
// cuts the process short (its thread is started at once).

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class HangWatch {
public:
    HangWatch(std::chrono::seconds limit, std::string what)
        : m_what(std::move(what)), m_thread([this, limit] { watch(limit); })
    {
    }
    ~HangWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

    // Names the step now being watched, for the message.
    void step(std::string what)
    {
        const std::lock_guard lock(m_mutex);
        m_what = std::move(what);
    }

private:
    void watch(std::chrono::seconds limit)
    {
        std::unique_lock lock(m_mutex);
        if (m_ended.wait_for(lock, limit, [this] { return m_done; }))
            return;
        std::fprintf(stderr, "\nFAILED: still waiting after %lld s: %s\n", static_cast<long long>(limit.count()),
                     m_what.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::string m_what;
    std::thread m_thread;
};
