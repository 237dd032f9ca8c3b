#include "controls/WheelRoute.h"

#include "controls/CalanderForm.h"
#include "controls/EventHook.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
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

bool IsValueBox(const QWidget* widget)
{
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const CalanderForm*>(widget))
        return true;
    return qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

namespace {

class WheelOffValueBoxes : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel && event->type() != QEvent::Polish)
            return false;
        auto* box = qobject_cast<QWidget*>(watched);
        if (!box || !IsValueBox(box))
            return false;
        if (event->type() == QEvent::Polish) {
            // A turn over a box would give it the focus before any filter
            // sees the turn; a click or Tab still does.
            const Qt::FocusPolicy policy = box->focusPolicy();
            if ((policy & Qt::WheelFocus) == Qt::WheelFocus)
                box->setFocusPolicy(Qt::FocusPolicy(policy & ~(Qt::WheelFocus & ~Qt::StrongFocus)));
            return false;
        }
        // Kept from the box and left unaccepted: the application hands a
        // turn of the mouse on to the box's parents, up to the window's
        // route; a turn sent by the program goes no further.
        event->ignore();
        return true;
    }
};

} // namespace

void KeepWheelOffValueBoxes(QApplication& app)
{
    static QPointer<WheelOffValueBoxes> filter;
    if (filter)
        return;
    filter = new WheelOffValueBoxes(&app);
    app.installEventFilter(filter);
}
