#include "core/WindowRegistry.h"

#include "core/WindowOps.h"

QWidget* WindowRegistry::find(const QString& name) const
{
    const auto slot = m_slots.constFind(name);
    return slot == m_slots.cend() ? nullptr : slot->window.data();
}

void WindowRegistry::unload(const QString& name)
{
    const auto slot = m_slots.find(name);
    if (slot == m_slots.end())
        return;
    // The slot lets go at once, so that the next use creates a new instance
    // even before the old one is destroyed.
    QWidget* window = slot->window;
    slot->window = nullptr;
    UnloadWindow(window);
}

void WindowRegistry::unloadBookWindows()
{
    for (auto slot = m_slots.begin(); slot != m_slots.end(); ++slot) {
        if (slot->scope != Scope::Book)
            continue;
        QWidget* window = slot->window;
        slot->window = nullptr;
        UnloadWindow(window);
    }
}
