/*
 * Passes the events of one object through a handler; that object is also the hook's parent, by
 * which eventFilter recognises it.
 */
#include "controls/EventHook.h"

EventHook::EventHook(QObject* target, Handler handler) : QObject(target), m_handler(std::move(handler))
{
    target->installEventFilter(this);
}

EventHook* EventHook::Install(QObject* target, Handler handler)
{
    return new EventHook(target, std::move(handler));
}

EventHook* EventHook::Install(QObject* target, QEvent::Type type, std::function<void()> handler)
{
    return Install(target, [type, handler = std::move(handler)](QEvent* event) {
        if (event->type() == type)
            handler();
        return false;
    });
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    // An empty handler must not be called, as std::function would throw; the base class lets the
    // event through.
    if (watched == parent() && m_handler)
        return m_handler(event);
    return QObject::eventFilter(watched, event);
}
