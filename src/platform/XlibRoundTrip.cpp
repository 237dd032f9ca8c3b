/*
 * Watches the events of the whole application through one filter object and makes an XSync call
 * when a window is hidden. The filter belongs to the application and lives as long as it does.
 */
#include "platform/XlibRoundTrip.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef NV_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace {

// One round trip to the X server, when the program runs on one.
void RoundTripToXServer()
{
#ifdef NV_HAVE_X11
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // False keeps the events already queued on this connection instead of discarding them.
    if (Display* display = x11 ? x11->display() : nullptr)
        XSync(display, False);
#endif
}

bool ClosesAsWindow(const QWidget& widget)
{
    if (!widget.isWindow())
        return false;
    switch (widget.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

class RoundTripOnClose final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application filter sees events for every kind of object, so the widget check must
        // come before the cast.
        if (event->type() == QEvent::Hide && watched->isWidgetType()
            && ClosesAsWindow(*static_cast<QWidget*>(watched)))
            RoundTripToXServer();
        // The event is not consumed; the window still handles its own hiding.
        return false;
    }
};

} // namespace

void RoundTripWhenWindowsClose(QApplication& application)
{
    const QString name = QStringLiteral("nvRoundTripOnClose");
    // The object name marks an installed filter, so a second call does not double the round trips.
    if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new RoundTripOnClose(&application);
    filter->setObjectName(name);
    application.installEventFilter(filter);
}
