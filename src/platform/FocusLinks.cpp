#include "platform/FocusLinks.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// The toolkit's own link, by the names it connects it with.
const char* const FocusObjectSignal = SIGNAL(focusObjectChanged(QObject*));
const char* const UpdateFocusObjectSlot = SLOT(_q_updateFocusObject(QObject*));

// QObject::receivers is protected: taken through a class that makes it public.
struct ReceiverCount : QObject {
    using QObject::receivers;
};

} // namespace

int FocusLinkCount(const QWindow& window)
{
    int (QObject::*receivers)(const char*) const = &ReceiverCount::receivers;
    return (window.*receivers)(FocusObjectSignal);
}

void TidyFocusLinks()
{
    if (!qGuiApp)
        return;
    const QWindow* focused = QGuiApplication::focusWindow();
    for (QWindow* window : QGuiApplication::allWindows()) {
        const int wanted = window == focused ? 1 : 0;
        if (FocusLinkCount(*window) <= wanted)
            continue;
        // Every link goes (the toolkit's and any other of this signal to
        // this slot are the same link), then the focused window gets its one.
        QObject::disconnect(window, FocusObjectSignal, qGuiApp, UpdateFocusObjectSlot);
        if (wanted)
            QObject::connect(window, FocusObjectSignal, qGuiApp, UpdateFocusObjectSlot);
    }
}

void KeepOneFocusLink(QGuiApplication& application)
{
    // Queued: the toolkit makes its link after or before it tells of the
    // change; either way the links are counted once it has made it.
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, &application, [] { TidyFocusLinks(); },
                     Qt::QueuedConnection);
}
