#include "shell/GuardedApplication.h"

#include "core/MemoryGuard.h"
#include "shell/FileErrorBox.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    if (RunWithinMemory([&] { handled = QApplication::notify(receiver, event); }))
        return handled;
    // The handler stopped where the memory ran out; what it took has gone back.
    ShowFileError(ErrOutOfMemory);
    return false;
}
