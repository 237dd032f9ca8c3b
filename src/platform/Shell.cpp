#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

struct ShellState {
    bool recording = false;
    bool refusing = false;
    QStringList opened;
};

ShellState& shellState()
{
    static ShellState s;
    return s;
}

} // namespace

// xdg-open is run and watched: it ends with a status other than 0 when no
// program takes the file, which the desktop services (starting it and
// forgetting it) would never tell. It is not waited for, as it may run as
// long as the program it started.
bool ShellOpen(const QString& path, std::function<void()> notTaken)
{
    if (shellState().recording) {
        shellState().opened.append(path);
        return !shellState().refusing;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, notTaken = std::move(notTaken)](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) && notTaken)
                             notTaken();
                         process->deleteLater();
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

namespace ShellSeam {
void setRecording(bool on) { shellState().recording = on; }
void setRefusing(bool on) { shellState().refusing = on; }
const QStringList& opened() { return shellState().opened; }
void clear() { shellState().opened.clear(); }
} // namespace ShellSeam
