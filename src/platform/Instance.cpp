#include "platform/Instance.h"

#include "platform/NamedFileLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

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
    NamedFileLock lock(AT_FDCWD, QFile::encodeName(InstanceSeam::lockFilePath()), NamedFileLock::Form::Create);
    instanceState().lock = lock.release();
    return lock.outcome() == FileLockOutcome::HeldByAnother;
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
