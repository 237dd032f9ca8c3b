#include "platform/Instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct InstanceState {
    std::optional<bool> forced;
    std::optional<bool> answer;
    QString folder; // empty: the runtime folder
    int lock = -1;  // the open lock file, locked, while this copy is the first
};

InstanceState& instanceState()
{
    static InstanceState s;
    return s;
}

QString lockFolder()
{
    if (!instanceState().folder.isEmpty())
        return instanceState().folder;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// True when another copy holds the lock; otherwise this copy keeps it. The
// lock is the system's advisory lock on the open file: the system lets it go
// when the copy holding it ends, however it ends, so what the file holds
// does not count and nothing is written or synced to disk. The file itself
// stays, so that every copy locks the same one. A lock file that cannot be
// opened at all (no folder, no rights) tells nothing of other copies, so it
// counts as none running.
bool lockHeldElsewhere()
{
    const QByteArray path = QFile::encodeName(InstanceSeam::lockFilePath());
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A link in place of the lock file is removed, never followed.
    if (fd < 0 && errno == ELOOP && ::unlink(path.constData()) == 0)
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    instanceState().lock = fd;
    return false;
}

} // namespace

bool AnotherInstanceRunning()
{
    InstanceState& s = instanceState();
    if (s.forced)
        return *s.forced;
    if (!s.answer)
        s.answer = lockHeldElsewhere();
    return *s.answer;
}

namespace InstanceSeam {
void forceAnswer(std::optional<bool> answer) { instanceState().forced = answer; }
void useLockFolder(const QString& folder) { instanceState().folder = folder; }
QString lockFilePath() { return QDir(lockFolder()).filePath(QStringLiteral("norvale.lock")); }
void reset()
{
    if (instanceState().lock >= 0)
        ::close(instanceState().lock);
    instanceState().lock = -1;
    instanceState().answer.reset();
}
} // namespace InstanceSeam
