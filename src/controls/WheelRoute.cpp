#include "controls/WheelRoute.h"

#include "controls/EventHook.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

void RouteWheel(QWidget* area, QWidget* vertical, QWidget* horizontal)
{
    QPointer<QWidget> down(vertical);
    QPointer<QWidget> across(horizontal);
    EventHook::Install(area, [down, across](QEvent* event) {
        if (event->type() != QEvent::Wheel)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint turn = wheel->angleDelta();
        QWidget* bar = across && std::abs(turn.x()) > std::abs(turn.y()) ? across.data() : down.data();
        if (!bar || bar->isHidden() || !bar->isEnabled())
            return false;
        QWheelEvent copy(bar->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                         turn, wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                         wheel->source());
        QCoreApplication::sendEvent(bar, &copy);
        return true;
    });
}
