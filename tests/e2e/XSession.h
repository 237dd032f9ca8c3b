#pragma once
// A private X display for the end-to-end tests: an Xvfb server on a
// display number of its own (so parallel runs never meet) with a window
// manager, as a user's desktop has one: fluxbox, which like most desktops
// draws a window's frame as the window asks (a fixed dialog frame without
// minimise and maximise buttons). It lives as long as the object.
//
// The window manager must start no program of its own (a wallpaper setter
// that shows its failure in a window takes the focus from a scenario): it
// runs every command through a shell that only records it, and the session
// watches the display's managed windows for any that the program under test
// did not open. intruders() names both.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class XSession {
public:
    // The window manager's style overlay: no wallpaper by default. Another
    // lets a test see the session name the wallpaper setter it starts.
    explicit XSession(QString styleOverlay = QStringLiteral("background: unset\n"));
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and the window manager; false (with error()) when
    // either does not come up in time.
    bool start();
    QString display() const { return m_display; }
    QString error() const { return m_error; }

    // The commands the window manager asked to run, the programs it still
    // has running, and the windows shown by any program but a direct child
    // of this test process (the program under test), since the start; each
    // with what names it. Empty while all is as it should be.
    QStringList intruders();

private:
    bool windowManagerRunning() const;
    void watchWindows();
    void noteNewWindows();


    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    std::unique_ptr<QProcess> m_windowWatch;
    QByteArray m_windowLists;
    QStringList m_windowsSeen;
    QStringList m_strangeWindows;
    QString m_overlay;
    QTemporaryDir m_home;
    QString m_display;
    QString m_error;
};

// An X server with Openbox on it, for as long as the object lives: a window
// manager that offers every dialog its buttons unless it is typed as a
// menu, and that hands the focus on by itself when a window goes, after
// the program may already have given it elsewhere. `screen` is Xvfb's
// screen (width x height x depth).
class OpenboxDisplay {
public:
    explicit OpenboxDisplay(QString screen = QStringLiteral("1280x1024x24")) : m_screen(std::move(screen)) {}
    ~OpenboxDisplay();
    OpenboxDisplay(const OpenboxDisplay&) = delete;
    OpenboxDisplay& operator=(const OpenboxDisplay&) = delete;

    // Starts the server and Openbox; false when either does not come up in time.
    bool start();
    QString display() const { return m_display; }

private:
    QString m_screen;
    QProcess m_server;
    QProcess m_windowManager;
    QTemporaryDir m_home;
    QString m_display;
};

// Starts a helper program that ends with the test process, whatever ends it.
void StartTiedToTest(QProcess& process, const QString& program, const QStringList& arguments);
