#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

struct ShellState {
    bool recording = false;
    QStringList opened;
};

ShellState& state()
{
    static ShellState s;
    return s;
}

} // namespace

bool ShellOpen(const QString& path)
{
    if (state().recording) {
        state().opened.append(path);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace ShellSeam {
void setRecording(bool on) { state().recording = on; }
const QStringList& opened() { return state().opened; }
void clear() { state().opened.clear(); }
} // namespace ShellSeam
