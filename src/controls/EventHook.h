#pragma once
// Hands the events of a widget to a function before the widget sees them,
// for the handlers that Qt has no signal for (got focus, double click, key
// up). The hook lives as long as the widget.

#include <QEvent>
#include <QObject>

#include <functional>

class EventHook : public QObject {
    Q_OBJECT
public:
    // The handler returns true to keep the event from the widget.
    using Handler = std::function<bool(QEvent*)>;

    static EventHook* Install(QObject* target, Handler handler);
    // Calls `handler` on every event of one type; the widget still gets it.
    static EventHook* Install(QObject* target, QEvent::Type type, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHook(QObject* target, Handler handler);
    Handler m_handler;
};
