#include "platform/Instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace {

struct InstanceState {
    std::optional<bool> forced;
    std::optional<bool> answer;
    QString folder; // empty: the runtime folder
    std::unique_ptr<QLockFile> lock; // held while this copy is the first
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

// True when another copy holds the lock; otherwise this copy keeps it. A
// lock that cannot be made at all (no folder, no rights) tells nothing of
// other copies, so it counts as none running.
bool lockHeldElsewhere()
{
    auto lock = std::make_unique<QLockFile>(InstanceSeam::lockFilePath());
    // A live holder keeps the lock however long it runs; a lock left by a
    // copy that has ended is taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError;
    instanceState().lock = std::move(lock);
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
    instanceState().lock.reset();
    instanceState().answer.reset();
}
} // namespace InstanceSeam
