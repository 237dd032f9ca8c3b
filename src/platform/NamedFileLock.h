#pragma once
// The system's advisory lock (flock) taken on a file by its name: the name
// opened without following a link, the lock taken without waiting, and the
// file kept only while the name still names it, since another copy of the
// program may remove or replace the file between the open and the lock.

#include <QByteArray>

#include <fcntl.h>
#include <functional>

struct stat;

// What a try at a file's lock came to.
enum class FileLockOutcome {
    Taken,         // this open file holds the lock
    HeldByAnother, // another open file holds it
    NotTaken,      // no file (of the kind asked), no such lock there, or the name moved
};

// Takes the exclusive lock on the open file without waiting.
FileLockOutcome LockOpenFile(int fd);

// Whether `name` (relative to the open folder, or to AT_FDCWD) still names
// the open file: a link in its place names the file it leads to only with
// `followLink`. The name's status goes to `named` when given.
bool NameStillNamesOpenFile(int folder, const char* name, int fd, bool followLink, struct stat* named = nullptr);

// A file opened by name and locked, closed (and so let go) when it goes.
class NamedFileLock {
public:
    enum class Form {
        Existing, // a file that is there, opened for reading
        Create,   // opened for writing, made (for the user alone) when missing
    };
    // Whether the opened file is of the kind asked (before it is locked).
    using Accept = bool (*)(const struct stat& file);

    NamedFileLock() = default;
    // Opens `name` relative to `folder` and locks it. A link in the name is
    // never followed: in the Create form it is removed and the file made in
    // its place. In the Create form a file removed or replaced before it was
    // locked is opened once more; in the Existing form it is not taken.
    NamedFileLock(int folder, const QByteArray& name, Form form, Accept accept = nullptr);
    ~NamedFileLock();
    NamedFileLock(NamedFileLock&& other) noexcept;
    NamedFileLock& operator=(NamedFileLock&& other) noexcept;
    NamedFileLock(const NamedFileLock&) = delete;
    NamedFileLock& operator=(const NamedFileLock&) = delete;

    FileLockOutcome outcome() const { return m_outcome; }
    bool taken() const { return m_fd >= 0; }
    // The locked file, or -1.
    int fd() const { return m_fd; }
    // Hands the locked file (or -1) to the caller, who closes it.
    int release();

private:
    FileLockOutcome tryOnce(int folder, const QByteArray& name, Form form, Accept accept, bool& again);

    int m_fd = -1;
    FileLockOutcome m_outcome = FileLockOutcome::NotTaken;
};

// The test seam.
namespace NamedFileLockSeam {
// Runs `between` after a file is opened and before it is locked, so that a
// test can move its name meanwhile (empty: nothing runs).
void betweenOpenAndLock(std::function<void()> between);
} // namespace NamedFileLockSeam
