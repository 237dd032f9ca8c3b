#pragma once
// Real X input and window look-ups on the test display, through xdotool:
// keys and text go to the window that has the focus, as a person's typing
// does; clicks land at a place inside a window.

#include <QString>
#include <QStringList>

// Runs an X client program (xdotool, xprop) on the display and returns what
// it printed, trimmed; a program that hangs is ended after the usual wait.
QString RunOnDisplay(const QString& display, const QString& program, const QStringList& arguments);

class Xdo {
public:
    explicit Xdo(QString display) : m_display(std::move(display)) {}

    // The visible windows whose title matches the regular expression.
    QStringList windowsNamed(const QString& pattern) const;
    // The title of the window that has the focus; "" when none has it.
    QString activeWindowName() const;
    // Waits until a visible window whose title matches shows and has the
    // focus; returns its id, "" when it did not within the time.
    QString waitForActiveWindow(const QString& pattern) const;
    // Waits until no visible window's title matches.
    bool waitForNoWindow(const QString& pattern) const;

    // Key combinations in xdotool's names ("ctrl+s", "Tab", "shift+Tab"),
    // several in turn when separated by blanks ("Tab Tab").
    void key(const QString& keys) const;
    // Types the text as key presses.
    void type(const QString& text) const;
    // A left click (or double click) at (x, y) inside the window.
    void click(const QString& window, int x, int y, int count = 1) const;
    // Turns the mouse wheel `notches` notches at (x, y) inside the window:
    // towards the user (down) for a positive count, away (up) for a negative.
    void wheel(const QString& window, int x, int y, int notches) const;

private:
    QString run(const QStringList& arguments) const;

    QString m_display;
};
