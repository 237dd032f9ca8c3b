// Memory that runs out in the handler of any event the application
// dispatches, a command's or not, is reported as "out of memory" and the
// program goes on: an event posted to the event loop or a timer that meets
// it ends neither the test nor the program. (Input events are left out
// here: the toolkit's own records of a pointer or key event it was
// delivering are not given back when a handler stops it, which the leak
// checker would report; the program pays those few bytes, not its book.)

#include "platform/Messages.h"
#include "shell/GuardedApplication.h"

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include <new>

namespace {

// A widget whose every handler runs out of memory.
class Starved : public QWidget {
protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Timer:
        case QEvent::User:
            throw std::bad_alloc();
        default:
            return QWidget::event(event);
        }
    }
};

} // namespace

TEST(EventMemory, AnEventWhoseHandlerRunsOutOfMemoryIsReportedAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()), nullptr);
    Starved widget;
    widget.resize(50, 50);
    struct Case {
        const char* what;
        std::function<void()> deliver;
    };
    const Case cases[] = {
        {"an event posted to the loop",
         [&] {
             QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
             QCoreApplication::processEvents();
         }},
        {"a timer",
         [&] {
             const int timer = widget.startTimer(0);
             QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
             widget.killTimer(timer);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageSeam::clear();
        c.deliver();
        ASSERT_FALSE(MessageSeam::shown().isEmpty());
        EXPECT_TRUE(MessageSeam::shown().front().prompt.contains(QStringLiteral("Out of Memory")));
    }
    MessageSeam::clear();
}
