/*
 * Defines pthread_create in front of the system's. While a ScopedThreadStartFailure lives, a start
 * is counted and answered with EAGAIN; otherwise it goes on to the function dlsym finds next. The
 * count is the process's and is not reset between objects.
 */
#include "support/ThreadStarts.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

namespace {
std::atomic<bool> failing{false};
std::atomic<int> refusedStarts{0};

using StartFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

StartFunction systemStart()
{
    static const auto start = reinterpret_cast<StartFunction>(dlsym(RTLD_NEXT, "pthread_create"));
    return start;
}
} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*), void* argument)
{
    if (failing.load()) {
        ++refusedStarts;
        return EAGAIN;
    }
    return systemStart()(thread, attributes, run, argument);
}

ScopedThreadStartFailure::ScopedThreadStartFailure()
{
    // Looks the system's function up before any start is refused.
    systemStart();
    failing = true;
}

ScopedThreadStartFailure::~ScopedThreadStartFailure()
{
    failing = false;
}

int ScopedThreadStartFailure::refused()
{
    return refusedStarts.load();
}
