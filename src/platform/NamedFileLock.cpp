/*
 * Opens a file by name, takes its flock lock without waiting, then checks that the name still
 * leads to the file locked. The constructor runs this sequence through tryOnce, which asks for
 * another round when the name was a removed link or moved meanwhile. The object owns the
 * descriptor only after every step has succeeded, and closing it lets the lock go.
 */
#include "platform/NamedFileLock.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::function<void()>& betweenOpenAndLock()
{
    static std::function<void()> between;
    return between;
}

// How many times the Create form opens the name: once more after a link
// removed or a file moved between the open and the lock.
constexpr int CreateAttempts = 2;

} // namespace

FileLockOutcome LockOpenFile(int fd)
{
    if (betweenOpenAndLock())
        betweenOpenAndLock()();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return FileLockOutcome::Taken;
        if (errno == EWOULDBLOCK)
            return FileLockOutcome::HeldByAnother;
        // A signal merely interrupted the call, so it is repeated; other errors mean that no lock
        // can be had here.
        if (errno != EINTR)
            return FileLockOutcome::NotTaken;
    }
}

bool NameStillNamesOpenFile(int folder, const char* name, int fd, bool followLink, struct stat* named)
{
    struct stat opened {
    }, status{};
    if (::fstat(fd, &opened) != 0 || ::fstatat(folder, name, &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    // Filled even when the two files turn out to differ, but left untouched when either status
    // call failed.
    if (named)
        *named = status;
    // An inode number is unique only within its device, so both must match.
    return opened.st_ino == status.st_ino && opened.st_dev == status.st_dev;
}

NamedFileLock::NamedFileLock(int folder, const QByteArray& name, Form form, Accept accept)
{
    // The Existing form gets one attempt, so a request for another round has no effect there.
    const int attempts = form == Form::Create ? CreateAttempts : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        bool again = false;
        m_outcome = tryOnce(folder, name, form, accept, again);
        if (!again)
            return;
    }
}

FileLockOutcome NamedFileLock::tryOnce(int folder, const QByteArray& name, Form form, Accept accept, bool& again)
{
    // Without O_NONBLOCK, opening a pipe for reading would wait until someone opens it for
    // writing.
    const int fd = form == Form::Create
        ? ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)
        : ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A link in place of a file to be made is removed, never followed.
        again = form == Form::Create && errno == ELOOP && ::unlinkat(folder, name.constData(), 0) == 0;
        return FileLockOutcome::NotTaken;
    }
    struct stat opened {};
    // The status is read from the descriptor, so it describes the very file about to be locked,
    // whatever the name does meanwhile.
    if (accept && (::fstat(fd, &opened) != 0 || !accept(opened))) {
        ::close(fd);
        return FileLockOutcome::NotTaken;
    }
    const FileLockOutcome outcome = LockOpenFile(fd);
    if (outcome != FileLockOutcome::Taken) {
        ::close(fd);
        return outcome;
    }
    // A lock on a file no longer under the name holds nothing.
    if (!NameStillNamesOpenFile(folder, name.constData(), fd, false)) {
        ::close(fd);
        // Another copy could lock the new file under this name while this one held the old, and
        // both would believe they had the lock.
        again = true;
        return FileLockOutcome::NotTaken;
    }
    // Set nowhere earlier, so after a failed attempt taken() is false and the destructor has
    // nothing to close.
    m_fd = fd;
    return outcome;
}

NamedFileLock::~NamedFileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

NamedFileLock::NamedFileLock(NamedFileLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_outcome(other.m_outcome)
{
}

// The file held before passes to `other` and is closed when that object goes, not at the
// assignment.
NamedFileLock& NamedFileLock::operator=(NamedFileLock&& other) noexcept
{
    std::swap(m_fd, other.m_fd);
    std::swap(m_outcome, other.m_outcome);
    return *this;
}

int NamedFileLock::release()
{
    // The outcome stays Taken afterwards although taken() turns false; a caller may still read
    // outcome() after releasing.
    return std::exchange(m_fd, -1);
}

namespace NamedFileLockSeam {
void betweenOpenAndLock(std::function<void()> between)
{
    ::betweenOpenAndLock() = std::move(between);
}
} // namespace NamedFileLockSeam
