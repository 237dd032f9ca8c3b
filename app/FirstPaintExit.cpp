/*
 * Installs an event filter on the window that ends the process after the first paint event.
 */
#include "FirstPaintExit.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

// Ends the process once the watched window's first paint is done.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // A filter sees the paint before the widget does, so exiting waits for a zero timer,
            // which fires back in the event loop.
            QTimer::singleShot(0, watched, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void ExitAfterFirstPaintWhenAsked(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("NV_EXIT_AFTER_FIRST_PAINT"))
        return;
    window.installEventFilter(new FirstPaintWatch(&window));
}
