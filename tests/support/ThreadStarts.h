#pragma once
// Makes the system refuse to start a thread, for the life of the object, as
// it does when the memory is too short for a thread's stack: every start
// (the toolkit's, the standard library's) fails with EAGAIN. Threads that
// are already running go on. The test program's own definition of the
// system's thread start stands in front of the system's and passes every
// other start on to it.

class ScopedThreadStartFailure {
public:
    ScopedThreadStartFailure();
    ~ScopedThreadStartFailure();
    ScopedThreadStartFailure(const ScopedThreadStartFailure&) = delete;
    ScopedThreadStartFailure& operator=(const ScopedThreadStartFailure&) = delete;

    // The starts refused so far.
    static int refused();
};
