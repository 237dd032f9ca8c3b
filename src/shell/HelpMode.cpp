/*
 * Keeps the help mode flag and derives the screen pointer from it, so that the pointer can be
 * restored after a busy spell and help topics are written only while the flag is set.
 */
#include "shell/HelpMode.h"

#include "shell/HC.h"
#include "platform/Pointer.h"

namespace {

bool& helpModeState()
{
    static bool on = false;
    return on;
}

} // namespace

bool HelpModeOn()
{
    return helpModeState();
}

void SetHelpMode(bool on)
{
    helpModeState() = on;
    SetScreenPointer(on ? PointerShape::Help : PointerShape::Default);
}

void ClearBusyScreenPointer()
{
    SetScreenPointer(HelpModeOn() ? PointerShape::Help : PointerShape::Default);
}

bool WriteHelpTopicInHelpMode(const QString& title, const QString& explanation)
{
    if (!HelpModeOn())
        return false;
    HC::Instance()->SetTopic(title, explanation);
    return true;
}
