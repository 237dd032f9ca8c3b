#include "shell/CommandGuard.h"

#include "core/MemoryGuard.h"
#include "shell/FileErrorBox.h"

bool RunCommand(const std::function<void()>& command)
{
    if (RunWithinMemory(command))
        return true;
    // What the command took has gone back by now.
    ShowFileError(ErrOutOfMemory);
    return false;
}
