/*
 * Sets up and tears down a main window for each test, and drives it with synthetic input. SetUp
 * puts the shared seams and stored settings into a known state, open builds the window on the
 * fixture's session, and showBook then swaps the book under it. Teardown runs from the outer
 * windows inward, because they all use a session that the fixture owns. The input helpers use
 * sendEvent, so a handler has finished by the time they return.
 */
#include "MainWindowFixture.h"

#include "chart/RecurringEntries.h"
#include "controls/KelVerticalScroll.h"
#include "shell/OpenWindows.h"
#include "support/TestSession.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include <functional>

void MainWindowTest::SetUp()
{
    MessageSeam::clear();
    InstanceSeam::forceAnswer(false);
    SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("Width"), QString());
    SaveSetting(QStringLiteral("NV"), QStringLiteral("Settings"), QStringLiteral("Height"), QString());
}

void MainWindowTest::TearDown()
{
    window.reset();
    // The windows the test opened go before the session they were given.
    DestroyAllWindows();
    MessageSeam::clear();
    InstanceSeam::forceAnswer(false);
}

void EveryWindowTest::TearDown()
{
    RecurringEntries::CloseIfOpen();
    CloseBookWindows();
    // Closing one window may delete another in the list; the guarded pointers then turn null and
    // are skipped.
    QList<QPointer<QWidget>> tops;
    for (QWidget* top : QApplication::topLevelWidgets())
        tops.append(top);
    for (const QPointer<QWidget>& top : tops) {
        if (top && top != window.get() && top->isVisible())
            top->close();
    }
    // No event loop runs here, so deletions queued by the closes are delivered by hand, before the
    // base teardown destroys the main window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainWindowTest::TearDown();
}

TAcount& MainWindowTest::open(const QString& commandLine)
{
    // On a second call the new window is built before the assignment destroys the old one, so both
    // exist for a moment.
    window = std::make_unique<TAcount>(session(), commandLine);
    window->setProgramEnd([this] { ++programEnds; });
    return *window;
}

TAcount& MainWindowTest::openActive()
{
    TAcount& w = open();
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
}

void MainWindowTest::showBook(const Book& book, std::int32_t line)
{
    ArrangedBook(session()) = book;
    window->refillAccountLists();
    // The limit is set first, so that `line` is judged against the new book's range, not the old
    // one's.
    window->ScrollAcc->setValueMax(book.LastLine);
    window->ScrollAcc->setValue(line);
}

QList<QAction*> MenuCommands(const QMenuBar* bar)
{
    QList<QAction*> commands;
    // A std::function, because the lambda has to call itself by name; a submenu's commands land
    // where its title stands.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& items) {
        for (QAction* item : items) {
            if (item->menu())
                walk(item->menu()->actions());
            else if (!item->isSeparator())
                commands << item;
        }
    };
    walk(bar->actions());
    return commands;
}

QAction* MenuItemNamed(const TAcount& window, const char* control, int index)
{
    // Index 2 of "Item" looks up "Item(2)"; a negative index looks up the bare "Item".
    const QString name = index < 0 ? QString::fromLatin1(control) : QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
    return window.findChild<QAction*>(name);
}

void PressKey(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void MouseDownAt(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

void MouseUpAt(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    // The released button no longer counts as held, whereas a press reports its own button as
    // held.
    SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void MouseMoveAt(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void RunEveryWindowCommand(TAcount& window, const std::function<void(QWidget*)>& modal,
                           const std::function<void(QWidget*)>& opened)
{
    for (const MainAction command : TAcount::windowCommandActions()) {
        const QWidgetList before = QApplication::topLevelWidgets();
        // Set before the trigger, since a modal window would block inside it.
        MessageSeam::answerNextModal([&](QWidget* shown) {
            modal(shown);
            return 0;
        });
        window.action(command)->trigger();
        QCoreApplication::processEvents();
        MessageSeam::clear();
        QList<QPointer<QWidget>> tops;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !before.contains(top) && top->isWindow() && !top->inherits("QMenu"))
                tops << top;
        for (const QPointer<QWidget>& top : tops)
            if (top)
                opened(top);
    }
}
