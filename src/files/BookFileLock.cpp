#include "files/BookFileLock.h"

#include "core/FileErrors.h"
#include "files/AccountFileFingerprint.h"
#include "files/CheckedSaveFile.h"
#include "platform/NamedFileLock.h"
#include "platform/OwnThreadWork.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <exception>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// How long a save waits for another copy's save of the same book to end
// before it gives up (a copy stopped while saving holds the lock).
constexpr qint64 LockWaitMs = 60'000;
// How often the lock is tried again meanwhile.
constexpr useconds_t LockRetryMicroseconds = 10'000;

// The innermost lock alive: the locks alive form a chain through m_outer.
BookFileLock*& innermostLock()
{
    static BookFileLock* lock = nullptr;
    return lock;
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The book is opened for writing where it may be: a network file system
// that emulates the lock needs that; read-only where it may not.
int openForLock(const QByteArray& file)
{
    const int fd = ::open(file.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM))
        return fd;
    return ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

} // namespace

BookFileLock::BookFileLock(const QString& path, std::function<bool()> keepWaiting)
    : m_target(SaveTargetOf(path)), m_outer(std::exchange(innermostLock(), this))
{
    m_error = lock(keepWaiting);
}

BookFileLock::~BookFileLock()
{
    innermostLock() = m_outer;
    if (m_fd >= 0)
        ::close(m_fd);
}

BookFileLock::Identity BookFileLock::identityOf(const QByteArray& file)
{
    struct stat status {};
    if (::stat(file.constData(), &status) != 0)
        return {};
    return identityOf(status);
}

BookFileLock::Identity BookFileLock::identityOf(const struct stat& status)
{
    Identity identity;
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = nanoseconds(status.st_mtim);
    return identity;
}

// The lock is taken on the file the name stands for when it is granted: a
// save that renamed its file over the name meanwhile leaves the lock on a
// file no longer named, and the new file is locked in its place.
int BookFileLock::lock(const std::function<bool()>& keepWaiting)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int fd = openForLock(m_target);
        if (fd < 0) {
            // No file (or none that opens): nothing to lock, its absence compared.
            m_locked = identityOf(m_target);
            return 0;
        }
        FileLockOutcome outcome;
        while ((outcome = LockOpenFile(fd)) == FileLockOutcome::HeldByAnother) {
            if (waited.elapsed() > LockWaitMs) {
                ::close(fd);
                return ErrLockWaitEnded;
            }
            if (keepWaiting && !keepWaiting()) {
                ::close(fd);
                return ErrLockWaitCancelled;
            }
            ::usleep(LockRetryMicroseconds);
        }
        if (outcome != FileLockOutcome::Taken) {
            // A file system without the lock: the comparing stays.
            ::close(fd);
            m_locked = identityOf(m_target);
            return 0;
        }
        struct stat named {};
        if (NameStillNamesOpenFile(AT_FDCWD, m_target.constData(), fd, true, &named)) {
            m_fd = fd;
            m_locked = identityOf(named);
            return 0;
        }
        ::close(fd);
    }
}

bool BookFileLock::changedSince(const FileFingerprint& known) const
{
    return FileChangedSince(QFile::decodeName(m_target), known);
}

void BookFileLock::startChangeCheck(const FileFingerprint& known, std::function<void()> then)
{
    auto answer = std::make_shared<std::promise<bool>>();
    m_check = answer->get_future().share();
    m_thread = StartOnOwnThread([file = QFile::decodeName(m_target), known, answer, then = std::move(then)] {
        try {
            answer->set_value(FileChangedSince(file, known));
        } catch (...) {
            answer->set_exception(std::current_exception());
        }
        if (then)
            then();
    });
}

bool BookFileLock::changeFound() const
{
    if (!m_check.valid())
        return false;
    // Without a thread the check runs now, on the caller's.
    if (m_thread.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
        m_thread.wait();
    return m_check.get();
}

bool BookFileLock::unchangedSinceLocked() const
{
    return identityOf(m_target) == m_locked;
}

// The check's answer first, then the file as it is now against the file as
// locked, so that the comparison comes after the check has read the file.
bool BookFileLocksAllowPlacing(const QByteArray& target)
{
    for (const BookFileLock* lock = innermostLock(); lock; lock = lock->m_outer) {
        if (lock->m_target == target && (lock->changeFound() || !lock->unchangedSinceLocked()))
            return false;
    }
    return true;
}

bool SameSaveTarget(const QString& path, const QString& other)
{
    if (path.isEmpty() || other.isEmpty())
        return false;
    const QByteArray target = SaveTargetOf(path);
    const QByteArray otherTarget = SaveTargetOf(other);
    struct stat first {};
    struct stat second {};
    if (::stat(target.constData(), &first) == 0 && ::stat(otherTarget.constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return QFileInfo(QFile::decodeName(target)).absoluteFilePath()
           == QFileInfo(QFile::decodeName(otherTarget)).absoluteFilePath();
}
