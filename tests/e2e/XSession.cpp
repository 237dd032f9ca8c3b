#include "XSession.h"

#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/prctl.h>

void StartTiedToTest(QProcess& process, const QString& program, const QStringList& arguments)
{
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

void Stop(std::unique_ptr<QProcess>& process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000))
        process->kill();
    process->waitForFinished(3000);
}

} // namespace

XSession::XSession() = default;

XSession::~XSession()
{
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
    const bool announced = WaitUntil([&] {
        m_server->waitForReadyRead(50);
        number += m_server->readAllStandardOutput();
        return number.contains('\n') || m_server->state() == QProcess::NotRunning;
    });
    if (!announced || !number.contains('\n')) {
        m_error = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_server->readAllStandardError());
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    // The window manager keeps its settings in a home of its own: no
    // toolbar, and no wallpaper (whose program reports its failure in a
    // window of its own that would take the focus).
    const QString settings = m_home.filePath(QStringLiteral(".fluxbox"));
    QDir().mkpath(settings);
    const QString init = settings + QStringLiteral("/init");
    const QString overlay = settings + QStringLiteral("/overlay");
    WriteText(init, QStringLiteral("session.screen0.toolbar.visible: false\n"
                                   "session.screen0.slit.autoHide: true\n"
                                   "session.styleOverlay: %1\n")
                        .arg(overlay));
    WriteText(overlay, QStringLiteral("background: none\n"));
    // The style still asks the wallpaper program to restore a wallpaper, and
    // it reports in a window that takes the focus a few seconds after the
    // start: a stand-in that does nothing comes first on the path.
    const QString bin = m_home.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString setter = bin + QStringLiteral("/fbsetbg");
    WriteText(setter, QStringLiteral("#!/bin/sh\nexit 0\n"));
    QFile::setPermissions(setter, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(environment);
    m_windowManager->setProcessChannelMode(QProcess::MergedChannels);
    m_windowManager->setStandardOutputFile(m_home.filePath(QStringLiteral("window-manager.log")));
    StartTiedToTest(*m_windowManager, QStringLiteral("fluxbox"), {QStringLiteral("-rc"), init});
    if (!WaitUntil([this] { return windowManagerRunning(); })) {
        m_error = QStringLiteral("the window manager did not start on ") + m_display;
        return false;
    }
    return true;
}

bool XSession::windowManagerRunning() const
{
    // A window manager that has taken the screen names its check window on the root.
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    probe.waitForFinished(3000);
    return probe.exitCode() == 0 && probe.readAllStandardOutput().contains("window id");
}
