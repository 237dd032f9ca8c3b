#include "shell/EmailDraftSessions.h"

#include "shell/EmailDraft.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many folder names one copy tries before it gives up.
constexpr int SessionNameAttempts = 100;

struct DraftSession {
    QString privateFolder; // the private folder the session was made in
    QString name;          // "session-<pid>-<n>"
    std::unique_ptr<QLockFile> lock;
};

DraftSession& draftSession()
{
    static DraftSession session;
    return session;
}

QString sessionLockPath(const QString& privateFolder, const QString& name)
{
    return QDir(privateFolder).filePath(name + QStringLiteral(".lock"));
}

// A lock that lives as long as its process, however long that runs; the
// lock of a process that has ended is free to take.
std::unique_ptr<QLockFile> sessionLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

// Removes the drafts in an ended session's folder, then the folder when
// nothing else is left in it. A link in its place is removed, never followed.
void removeSessionFolder(int privateFolder, const QByteArray& name)
{
    const int folder = ::openat(privateFolder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        struct stat status {};
        if (::fstatat(privateFolder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
            ::unlinkat(privateFolder, name.constData(), 0);
        return;
    }
    const QStringList drafts = QDir(QDir(PrivateDraftFolder()).filePath(QFile::decodeName(name)))
                                   .entryList({QStringLiteral("*.eml")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& draft : drafts)
        ::unlinkat(folder, QFile::encodeName(draft).constData(), 0);
    ::close(folder);
    ::unlinkat(privateFolder, name.constData(), AT_REMOVEDIR);
}

} // namespace

int OpenSessionDraftFolder(int privateFolder)
{
    DraftSession& session = draftSession();
    const QString folder = PrivateDraftFolder();
    if (session.lock && session.privateFolder == folder) {
        const int fd = ::openat(privateFolder, QFile::encodeName(session.name).constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            return fd;
    }
    DraftSessionSeam::endSession();
    // The lock is taken before the folder is made, so that a copy starting
    // meanwhile never finds the folder without its lock.
    for (int n = 0; n < SessionNameAttempts; ++n) {
        const QString name = QStringLiteral("session-%1-%2").arg(::getpid()).arg(n);
        std::unique_ptr<QLockFile> lock = sessionLock(sessionLockPath(folder, name));
        if (!lock->tryLock(0))
            continue;
        const QByteArray fileName = QFile::encodeName(name);
        if (::mkdirat(privateFolder, fileName.constData(), 0700) != 0)
            continue; // a folder left by an ended copy: it goes at the next start
        const int fd = ::openat(privateFolder, fileName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return -1;
        session = DraftSession{folder, name, std::move(lock)};
        return fd;
    }
    return -1;
}

QString SessionDraftFolder()
{
    const DraftSession& session = draftSession();
    return session.lock ? QDir(session.privateFolder).filePath(session.name) : QString();
}

void RemoveEndedSessionDrafts(int privateFolder)
{
    const QString folder = PrivateDraftFolder();
    const QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("session-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden
                                                                          | QDir::System);
    // Locks whose folder is gone (or never came) are let go as well.
    for (const QString& lockFile : dir.entryList({QStringLiteral("session-*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString name = lockFile.chopped(5);
        if (!names.contains(name))
            names.append(name);
    }
    const DraftSession& own = draftSession();
    for (const QString& name : names) {
        if (own.lock && own.privateFolder == folder && own.name == name)
            continue;
        std::unique_ptr<QLockFile> lock = sessionLock(sessionLockPath(folder, name));
        if (!lock->tryLock(0))
            continue; // a running copy's drafts, or a lock that cannot be told
        removeSessionFolder(privateFolder, QFile::encodeName(name));
    }
}

namespace DraftSessionSeam {
void endSession()
{
    draftSession() = DraftSession{};
}
} // namespace DraftSessionSeam
