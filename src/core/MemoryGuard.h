#pragma once
// The out-of-memory guard of every command (shell/CommandGuard.h runs each
// menu item, key and button in it) and of the writers (saves,
// exports, drafts, copies to file): memory that runs out on the way is the
// failure "out of memory" (7), reported as any other file failure, and the
// program goes on with the book it holds. The writers keep their target
// whole until their last step, so unwinding leaves nothing half written.

#include "core/FileErrors.h"

#include <new>
#include <utility>

// Runs the write and returns its result, or `outOfMemory` when the memory
// ran out in it.
template <typename Result, typename Write>
Result WithinMemory(Result outOfMemory, Write&& write)
{
    try {
        return std::forward<Write>(write)();
    } catch (const std::bad_alloc&) {
        return outOfMemory;
    }
}

// The same for a write that returns an error number (0 when written).
template <typename Write>
int WriteWithinMemory(Write&& write)
{
    return WithinMemory(int(ErrOutOfMemory), std::forward<Write>(write));
}

// Runs a command; false when the memory ran out in it (and it stopped there).
template <typename Command>
bool RunWithinMemory(Command&& command)
{
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
