#include "shell/EmailDraftSessions.h"

#include "shell/EmailDraft.h"

#include "platform/NamedFileLock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// How many folder names one copy tries before it gives up.
constexpr int SessionNameAttempts = 100;

struct DraftSession {
    QString privateFolder; // the private folder the session was made in
    QString name;          // "session-<pid>-<n>"
    NamedFileLock lock;
};

DraftSession& draftSession()
{
    static DraftSession session;
    return session;
}

QByteArray sessionLockName(const QByteArray& name)
{
    return name + ".lock";
}

// Takes the lock file of a session in the private folder (given open),
// made when it is not there. The lock is the system's lock on the open
// file, which the system lets go when the copy holding it ends, however it
// ends: what the file holds does not count. Nothing when another copy
// holds it, or when the file was removed (by a copy clearing an ended
// session) under it twice. A link in place of the lock file is removed,
// never followed.
NamedFileLock takeSessionLock(int privateFolder, const QByteArray& name)
{
    return NamedFileLock(privateFolder, sessionLockName(name), NamedFileLock::Form::Create);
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
    if (session.lock.taken() && session.privateFolder == folder) {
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
        const QByteArray fileName = QFile::encodeName(name);
        NamedFileLock lock = takeSessionLock(privateFolder, fileName);
        if (!lock.taken())
            continue;
        // The process number, for whoever looks; the lock itself is what counts.
        const QByteArray pid = QByteArray::number(::getpid()) + '\n';
        if (::ftruncate(lock.fd(), 0) == 0)
            (void)!::pwrite(lock.fd(), pid.constData(), std::size_t(pid.size()), 0);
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
    return session.lock.taken() ? QDir(session.privateFolder).filePath(session.name) : QString();
}

void RemoveEndedSessionDrafts(int privateFolder)
{
    const QString folder = PrivateDraftFolder();
    const QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("session-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden
                                                                          | QDir::System);
    // Locks whose folder is gone (or never came) are let go as well.
    for (const QString& lockFile : dir.entryList({QStringLiteral("session-*.lock")},
                                                 QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = lockFile.chopped(5);
        if (!names.contains(name))
            names.append(name);
    }
    const DraftSession& own = draftSession();
    for (const QString& name : names) {
        if (own.lock.taken() && own.privateFolder == folder && own.name == name)
            continue;
        const QByteArray fileName = QFile::encodeName(name);
        const NamedFileLock lock = takeSessionLock(privateFolder, fileName);
        if (!lock.taken())
            continue; // a running copy's drafts
        removeSessionFolder(privateFolder, fileName);
        // Removed while held, so that no copy takes it meanwhile for a folder that is going.
        ::unlinkat(privateFolder, sessionLockName(fileName).constData(), 0);
    }
}

namespace DraftSessionSeam {
void endSession()
{
    draftSession() = DraftSession{};
}
} // namespace DraftSessionSeam
