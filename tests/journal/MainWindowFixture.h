#pragma once
// A main window for widget tests: closing it never ends the test program
// (it counts instead), it works on a book session of the test's own, and
// every test starts with no message shown, no second copy running and no
// stored window size.

#include "core/BookSession.h"
#include "EntryEditorProbe.h"
#include "support/TestSession.h"
#include "journal/TAcount.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QAction;
class QMenuBar;
class QWidget;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window (start-up runs in the constructor).
    TAcount& open(const QString& commandLine = QString());
    // Creates the window, shows it and makes it the active window, so that
    // keys sent to it reach the field with the focus.
    TAcount& openActive();
    // Puts `book` in place of the open book and shows the entry holding `line`.
    void showBook(const Book& book, std::int32_t line);

    // The session the window is given: the test's own.
    BookSession& session() { return m_session; }

private:
    BookSession m_session;

protected:
    std::unique_ptr<TAcount> window;
    int programEnds = 0;
};

// A main window test that opens many of the book's windows: they are all
// closed before the main window goes.
class EveryWindowTest : public MainWindowTest {
protected:
    void TearDown() override;
};

// The menu item, submenu or separator the menu design names `control`
// (with its index for an indexed item); nullptr when there is none.
QAction* MenuItemNamed(const TAcount& window, const char* control, int index = -1);

// Runs each of the main window's window commands as its menu item does:
// `modal` is handed each modal window while it waits (its answer is 0),
// `opened` each window the command left open.
void RunEveryWindowCommand(TAcount& window, const std::function<void(QWidget*)>& modal,
                           const std::function<void(QWidget*)>& opened);

// The command items of a menu bar, those of its submenus included, in menu
// order (no titles, no separators).
QList<QAction*> MenuCommands(const QMenuBar* bar);

// Key and mouse input delivered as the event loop would (keys the receiver
// ignores go on to its parents).
void PressKey(QWidget* widget, Qt::Key key);
void MouseDownAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void MouseUpAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void MouseMoveAt(QWidget* widget, QPoint at);
