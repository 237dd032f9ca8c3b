#include "platform/Shell.h"

#include <QDesktopServices>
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

bool ShellOpen(const QString& path)
{
    if (shellState().recording) {
        shellState().opened.append(path);
        return !shellState().refusing;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace ShellSeam {
void setRecording(bool on) { shellState().recording = on; }
void setRefusing(bool on) { shellState().refusing = on; }
const QStringList& opened() { return shellState().opened; }
void clear() { shellState().opened.clear(); }
} // namespace ShellSeam
