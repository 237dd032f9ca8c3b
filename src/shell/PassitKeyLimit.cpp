/*
 * Counts typed keys up to a limit; once locked, it stays locked.
 */
#include "shell/PassitKeyLimit.h"

bool PassitKeyLimit::countKey()
{
    if (m_locked)
        return false;
    if (++m_count >= Limit)
        m_locked = true;
    return !m_locked;
}

void PassitKeyLimit::passwordAccepted()
{
    if (!m_locked)
        m_count = 0;
}
