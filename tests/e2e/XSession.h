#pragma once
// A private X display for the end-to-end tests: an Xvfb server on a
// display number of its own (so parallel runs never meet) with a window
// manager, as a user's desktop has one: fluxbox, which like most desktops
// draws a window's frame as the window asks (a fixed dialog frame without
// minimise and maximise buttons). It lives as long as the object.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and the window manager; false (with error()) when
    // either does not come up in time.
    bool start();
    QString display() const { return m_display; }
    QString error() const { return m_error; }

private:
    bool windowManagerRunning() const;

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QTemporaryDir m_home;
    QString m_display;
    QString m_error;
};

// Starts a helper program that ends with the test process, whatever ends it.
void StartTiedToTest(QProcess& process, const QString& program, const QStringList& arguments);
