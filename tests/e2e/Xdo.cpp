/*
 * Drives the keyboard, the mouse and window look-ups by starting one short-lived client program
 * per request. The requests of Xdo pass through run() to RunOnDisplay(), which blocks until the
 * program ends and hands back its text. The waiting methods repeat such look-ups until they hold
 * or the time is up.
 */
#include "Xdo.h"

#include <cstdlib>

#include "Waits.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

QString RunOnDisplay(const QString& display, const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Also false when the program could not be started; kill() then does nothing and the result is
    // empty. The exit code is not passed on, so callers judge by the text alone.
    if (!process.waitForFinished(ExpectationMs))
        process.kill();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString Xdo::run(const QStringList& arguments) const
{
    return RunOnDisplay(m_display, QStringLiteral("xdotool"), arguments);
}

QStringList Xdo::windowsNamed(const QString& pattern) const
{
    // xdotool prints one id per line. Skipping empty parts makes "nothing found" an empty list, on
    // which waitForNoWindow() relies.
    return run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString Xdo::activeWindowName() const
{
    return run({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")});
}

QString Xdo::waitForActiveWindow(const QString& pattern) const
{
    // The pattern is read twice, by QRegularExpression here and by xdotool in windowsNamed(), so
    // it must mean the same to both.
    const QRegularExpression title(pattern);
    QString id;
    WaitUntil([&] {
        if (!title.match(activeWindowName()).hasMatch())
            return false;
        // The window manager names the active window before the keyboard
        // focus has reached it (after a window that went at once, say): keys
        // sent in between would be lost, so the focus must be there too.
        const QString active = run({QStringLiteral("getactivewindow")});
        if (run({QStringLiteral("getwindowfocus")}) != active)
            return false;
        // The id is set only on success, so a wait that runs out returns it empty.
        return windowsNamed(pattern).contains(active) ? (id = active, true) : false;
    });
    return id;
}

bool Xdo::waitForNoWindow(const QString& pattern) const
{
    return WaitUntil([&] { return windowsNamed(pattern).isEmpty(); });
}

void Xdo::key(const QString& keys) const
{
    run(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")}
        + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void Xdo::type(const QString& text) const
{
    run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void Xdo::click(const QString& window, int x, int y, int count) const
{
    run({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
         QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
         QStringLiteral("120"), QStringLiteral("1")});
}

void Xdo::wheel(const QString& window, int x, int y, int notches) const
{
    // X reports the wheel as presses of buttons 4 (up) and 5 (down).
    run({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
         QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(std::abs(notches)),
         QStringLiteral("--delay"), QStringLiteral("120"), notches > 0 ? QStringLiteral("5") : QStringLiteral("4")});
}
