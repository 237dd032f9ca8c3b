/*
 * Keeps guarded pointers to windows in opening order, so a destroyed window leaves a null in its
 * place.
 */
#include "shell/WindowList.h"

#include "shell/WindowOps.h"

QWidget* WindowList::at(std::int32_t index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_windows[std::size_t(index)];
}

void WindowList::append(QWidget* window)
{
    m_windows.emplace_back(window);
}

void WindowList::unloadAll()
{
    for (const QPointer<QWidget>& window : m_windows)
        UnloadWindow(window);
}

void WindowList::destroyAll()
{
    // A window already destroyed along with an earlier one reads null here, and deleting null does
    // nothing.
    for (const QPointer<QWidget>& window : m_windows)
        delete window.data();
}

std::int32_t WindowList::liveCount() const
{
    std::int32_t live = 0;
    for (const QPointer<QWidget>& window : m_windows)
        live += window ? 1 : 0;
    return live;
}
