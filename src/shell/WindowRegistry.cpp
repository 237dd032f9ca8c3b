#include "shell/WindowRegistry.h"

#include "shell/WindowOps.h"

#include <QCloseEvent>
#include <QDialog>
#include <QList>

QWidget* WindowRegistry::find(const QString& name) const
{
    const auto slot = m_slots.constFind(name);
    return slot == m_slots.cend() ? nullptr : slot->window.data();
}

bool WindowRegistry::unload(const QString& name)
{
    const auto slot = m_slots.find(name);
    return slot == m_slots.end() || unloadSlot(*slot);
}

void WindowRegistry::unloadBookWindows()
{
    for (Slot& slot : m_slots) {
        if (slot.scope == Scope::Book)
            unloadSlot(slot);
    }
}

void WindowRegistry::destroyAll()
{
    // The names go first: a window's destructor may ask for another.
    QList<QPointer<QWidget>> windows;
    for (Slot& slot : m_slots)
        windows.append(slot.window);
    m_slots.clear();
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

void WindowRegistry::watch(QWidget* window, Closing closing)
{
    window->installEventFilter(&m_closes);
    if (closing == Closing::Hides)
        return;
    // Closed or answered, the window is destroyed when the event loop next
    // runs; its name goes at once.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dialog = qobject_cast<QDialog*>(window))
        QObject::connect(dialog, &QDialog::finished, &m_closes, [this, dialog] { closed(dialog); });
}

bool WindowRegistry::unloadSlot(Slot& slot)
{
    QWidget* window = slot.window;
    if (!window)
        return true;
    // The slot lets go first, so that the next use creates a new instance
    // even before the old one is destroyed, also from the window's own
    // unload event.
    slot.window = nullptr;
    if (slot.unloadEvent && !slot.unloadEvent(window)) {
        if (!slot.window)
            slot.window = window;
        return false;
    }
    // A dialog unloaded in the middle of its modal loop answers as cancelled.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->setResult(QDialog::Rejected);
    UnloadWindow(window);
    return true;
}

void WindowRegistry::closed(QWidget* window)
{
    for (Slot& slot : m_slots) {
        if (slot.window == window) {
            if (slot.closing == Closing::Unloads)
                slot.window = nullptr;
            return;
        }
    }
}

bool WindowRegistry::CloseWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || !watched->isWidgetType())
        return false;
    // The window decides first (it may refuse the close); its decision
    // stays in the event, which this filter then takes as handled.
    QPointer<QObject> guard(watched);
    watched->event(event);
    if (guard && event->isAccepted())
        m_registry.closed(static_cast<QWidget*>(watched));
    return true;
}
