/*
 * Runs an X server and a window manager as child processes of the test and, for XSession, keeps
 * evidence of foreign programs. XSession's start() reads the display number, writes the window
 * manager's settings, starts it and then the watch of its window list. The watch's output reaches
 * noteNewWindows() through a signal and again from intruders(), both sharing one buffer, one list
 * of seen ids and one of strange windows. intruders() joins those windows with the recorded
 * commands and the window manager's live children. OpenboxDisplay starts in the same order,
 * without the watch.
 */
#include "XSession.h"

#include "Waits.h"
#include "Xdo.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void StartTiedToTest(QProcess& process, const QString& program, const QStringList& arguments)
{
    // This runs in the child between fork and exec, and the setting survives the exec. The kernel
    // sends the signal when the thread that started the child ends, so that thread must outlive
    // the helper's use.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
}

namespace {

void WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

// Asks with SIGTERM first and kills after three seconds; the last wait lets QProcess collect the
// ended child. A null pointer is allowed because start() may return before it has made the later
// processes.
void Stop(std::unique_ptr<QProcess>& process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000))
        process->kill();
    process->waitForFinished(3000);
}

QByteArray ReadProcFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent of a process, 0 when it has gone.
qint64 ParentOf(qint64 pid)
{
    // "pid (name) state ppid ...": the name may hold blanks and brackets.
    const QByteArray stat = ReadProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The last bracket closes the name, since only a state letter and numbers follow it. From "12
    // (a) b) S 7 1" the rest is "S 7 1", so fields[0] is the state and fields[1] the parent, 7.
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

QString CommandLineOf(qint64 pid)
{
    QByteArray line = ReadProcFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
    line.replace('\0', ' ');
    return QString::fromLocal8Bit(line.trimmed());
}

QProcessEnvironment DisplayEnvironmentOf(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

} // namespace

XSession::XSession(QString styleOverlay) : m_overlay(std::move(styleOverlay)) {}

XSession::~XSession()
{
    // The clients go before the server, so none of them loses its display while still running.
    // Stopping the watch can still deliver output to noteNewWindows(), which needs the server for
    // its look-ups.
    Stop(m_windowWatch);
    Stop(m_windowManager);
    Stop(m_server);
}

bool XSession::start()
{
    // The server picks a free display itself and writes its number to the
    // descriptor given, here its standard output.
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::SeparateChannels);
    StartTiedToTest(*m_server, QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    // The number may come in pieces, so it is gathered until the newline proves it complete: "1"
    // alone could be the start of "12". A server that has ended also stops the wait, which is why
    // the newline is tested again afterwards.
    const bool announced = WaitUntil([&] {
        m_server->waitForReadyRead(50);
        number += m_server->readAllStandardOutput();
        return number.contains('\n') || m_server->state() == QProcess::NotRunning;
    });
    if (!announced || !number.contains('\n')) {
        m_error = QStringLiteral("Xvfb did not start: %1 %2")
                      .arg(m_server->errorString(), QString::fromLocal8Bit(m_server->readAllStandardError()));
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    // The window manager keeps its settings in a home of its own: no
    // toolbar, no wallpaper ("unset": "none" still runs the wallpaper setter,
    // whose failure shows in a window that takes the focus), no root command.
    // It starts every program through $SHELL, here a script that records the
    // command and runs nothing.
    const QString settings = m_home.filePath(QStringLiteral(".fluxbox"));
    QDir().mkpath(settings);
    const QString init = settings + QStringLiteral("/init");
    const QString overlay = settings + QStringLiteral("/overlay");
    WriteText(init, QStringLiteral("session.screen0.toolbar.visible: false\n"
                                   "session.screen0.slit.autoHide: true\n"
                                   "session.screen0.rootCommand:\n"
                                   "session.screen0.allowRemoteActions: false\n"
                                   "session.styleOverlay: %1\n")
                        .arg(overlay));
    WriteText(overlay, m_overlay);
    const QString shell = m_home.filePath(QStringLiteral("recording-shell"));
    // Each call appends its arguments, joined by blanks, to the log that intruders() reads line by
    // line. arg() replaces only %1; the %s stays for the shell's printf.
    WriteText(shell, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n")
                         .arg(m_home.filePath(QStringLiteral("commands.log"))));
    QFile::setPermissions(shell, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = DisplayEnvironmentOf(m_display);
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("SHELL"), shell);
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(environment);
    m_windowManager->setProcessChannelMode(QProcess::MergedChannels);
    m_windowManager->setStandardOutputFile(m_home.filePath(QStringLiteral("window-manager.log")));
    StartTiedToTest(*m_windowManager, QStringLiteral("fluxbox"), {QStringLiteral("-rc"), init});
    // An early end stops the wait as well, so a window manager that cannot run is reported without
    // waiting out the time; the second test of the state tells the two outcomes apart.
    if (!WaitUntil([this] {
            return m_windowManager->state() == QProcess::NotRunning || windowManagerRunning();
        })
        || m_windowManager->state() == QProcess::NotRunning) {
        m_error = QStringLiteral("the window manager did not start on %1: %2")
                      .arg(m_display, QString::fromLocal8Bit(
                                          ReadProcFile(m_home.filePath(QStringLiteral("window-manager.log")))));
        return false;
    }
    watchWindows();
    return true;
}

void XSession::watchWindows()
{
    // xprop prints the list of managed windows each time it changes; each
    // window new to it is looked at while the event loop runs (every wait
    // of a scenario runs it), so one that shows only briefly is seen too.
    // It ends at once when the list is not there yet.
    WaitUntil([this] {
        QProcess probe;
        probe.setProcessEnvironment(DisplayEnvironmentOf(m_display));
        probe.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
        probe.waitForFinished(ExpectationMs);
        return probe.readAllStandardOutput().contains("window id");
    });
    m_windowWatch = std::make_unique<QProcess>();
    m_windowWatch->setProcessEnvironment(DisplayEnvironmentOf(m_display));
    // Connected before the start so that the first list printed is handled as well. The watch is
    // also the context object, so the connection ends with it.
    QObject::connect(m_windowWatch.get(), &QProcess::readyReadStandardOutput, m_windowWatch.get(),
                     [this] { noteNewWindows(); });
    StartTiedToTest(*m_windowWatch, QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("-spy"), QStringLiteral("_NET_CLIENT_LIST")});
    m_windowWatch->waitForStarted(ExpectationMs);
}

// Judges each window id once, by following the pid the window states up through its parents.
// Windows that went before the look-up are passed over; those that do not lead to this process are
// kept for intruders().
void XSession::noteNewWindows()
{
    if (!m_windowWatch)
        return;
    m_windowLists += m_windowWatch->readAllStandardOutput();
    // Only whole lines are taken; without a newline lastIndexOf() gives -1, so complete is 0 and
    // everything stays buffered. An id cut in two would otherwise count as another window, 0x40
    // for 0x400001.
    const qsizetype complete = m_windowLists.lastIndexOf('\n') + 1;
    const QString lists = QString::fromLatin1(m_windowLists.left(complete));
    m_windowLists.remove(0, complete);
    static const QRegularExpression windowId(QStringLiteral("0x[0-9a-fA-F]+"));
    static const QRegularExpression pidValue(QStringLiteral("_NET_WM_PID\\(CARDINAL\\) = (\\d+)"));
    const qint64 windowManager = m_windowManager ? m_windowManager->processId() : 0;
    for (const QRegularExpressionMatch& match : windowId.globalMatch(lists)) {
        const QString id = match.captured();
        if (m_windowsSeen.contains(id))
            continue;
        m_windowsSeen.append(id);
        QProcess probe;
        probe.setProcessEnvironment(DisplayEnvironmentOf(m_display));
        probe.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_PID"), QStringLiteral("WM_CLASS")});
        probe.waitForFinished(ExpectationMs);
        const QString properties = QString::fromLocal8Bit(probe.readAllStandardOutput());
        if (probe.exitCode() != 0)
            continue; // gone before it could be looked at
        const QString described = id + QStringLiteral(" (") + properties.simplified() + QLatin1Char(')');
        const QRegularExpressionMatch pid = pidValue.match(properties);
        // The pid is a property the client sets itself, so it can be absent; such a window cannot
        // be traced and counts as strange.
        if (!pid.hasMatch()) {
            m_strangeWindows.append(QStringLiteral("a window of no known process: ") + described);
            continue;
        }
        // A window of the program under test belongs to a process this one
        // started; one whose line of parents passes the window manager, or
        // never reaches this process, belongs to some other program.
        qint64 process = pid.captured(1).toLongLong();
        if (ParentOf(process) == 0)
            continue; // ended before it could be looked at
        const QString command = CommandLineOf(process);
        // Say the test is 500 and the window manager 510. A program 620 started by the test leads
        // to 500 and is accepted; 630 started by the window manager stops at 510 and is reported,
        // although 510's parent is 500; an orphan adopted by process 1 ends there and is reported.
        // ParentOf() gives 0 for a process gone on the way, which also ends the loop.
        while (process > 1 && process != getpid() && process != windowManager)
            process = ParentOf(process);
        if (process != getpid())
            m_strangeWindows.append(QStringLiteral("a window of \"%1\": %2").arg(command, described));
    }
}

QStringList XSession::intruders()
{
    if (m_windowWatch) {
        // Each wait that finds output lets the connected noteNewWindows() run; the loop ends after
        // 20 ms without more, so windows shown just before the call are counted.
        while (m_windowWatch->waitForReadyRead(20)) {
        }
        if (m_windowWatch->state() != QProcess::Running)
            m_strangeWindows.append(QStringLiteral("the watch of the windows ended"));
    }
    noteNewWindows();
    QStringList found;
    const QByteArray commands = ReadProcFile(m_home.filePath(QStringLiteral("commands.log")));
    for (const QByteArray& command : commands.split('\n')) {
        if (!command.isEmpty())
            found.append(QStringLiteral("the window manager ran \"%1\"").arg(QString::fromLocal8Bit(command)));
    }
    if (m_windowManager && m_windowManager->state() == QProcess::Running) {
        // The kernel lists children under the thread that created them, so every thread of the
        // window manager is gone through.
        const QString tasks = QStringLiteral("/proc/%1/task").arg(m_windowManager->processId());
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QByteArray children = ReadProcFile(tasks + QLatin1Char('/') + task + QStringLiteral("/children"));
            for (const QByteArray& child : children.split(' ')) {
                if (!child.trimmed().isEmpty())
                    found.append(QStringLiteral("the window manager runs \"%1\"")
                                     .arg(CommandLineOf(child.trimmed().toLongLong())));
            }
        }
    }
    return found + m_strangeWindows;
}

bool XSession::windowManagerRunning() const
{
    // A window manager that has taken the screen names its check window on the root.
    QProcess probe;
    probe.setProcessEnvironment(DisplayEnvironmentOf(m_display));
    probe.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    probe.waitForFinished(3000);
    return probe.exitCode() == 0 && probe.readAllStandardOutput().contains("window id");
}

bool OpenboxDisplay::start()
{
    StartTiedToTest(m_server, QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     m_screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    if (!WaitUntil([&] {
            m_server.waitForReadyRead(50);
            number += m_server.readAllStandardOutput();
            return number.contains('\n') || m_server.state() == QProcess::NotRunning;
        })
        || !number.contains('\n'))
        return false;
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("HOME"), m_home.path());
    // An inherited XDG_CONFIG_HOME would take precedence over HOME and lead Openbox to the user's
    // own settings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
    m_windowManager.setStandardOutputFile(m_home.filePath(QStringLiteral("openbox.log")));
    StartTiedToTest(m_windowManager, QStringLiteral("openbox"), {});
    return WaitUntil([this] {
        return RunOnDisplay(m_display, QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QStringLiteral("window id"));
    });
}

OpenboxDisplay::~OpenboxDisplay()
{
    // The window manager goes before the server it is connected to. For a process that was never
    // started these calls do nothing, and QProcess's destructor waits for one killed here.
    for (QProcess* process : {&m_windowManager, &m_server}) {
        process->terminate();
        if (!process->waitForFinished(3000))
            process->kill();
    }
}
