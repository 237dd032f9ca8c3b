#pragma once
// The book's own account file held under the system's advisory lock (flock)
// from the check that no other program changed it up to the rename of the
// save over it, so that two copies of the program saving one book take
// turns: the second waits for the first's rename and then finds its bytes.
// Just before the rename the file is compared again with what the check
// saw, for a program that writes without the lock; a change found then
// gives up the write (the file stays as the other program left it). The
// check that reads the file back may run on a thread of its own while the
// save encodes and writes; its answer is awaited before that rename.

#include "core/FileFingerprint.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <future>

struct stat;

// What CheckedSaveFile::place() returns (and a save reports) when the file
// under a BookFileLock changed after its check: no file error, the save's
// caller asks the changed-elsewhere question again.
constexpr int ErrChangedWhileSaving = -1;
// What error() gives when the wait for another copy's lock was given up
// (its keepWaiting said no), and when it came to its limit.
constexpr int ErrLockWaitCancelled = -2;
constexpr int ErrLockWaitEnded = -3;

class BookFileLock {
public:
    // Takes the lock on the file `path` stands for (links followed), waiting
    // for another copy's save to end; a file that is not there, or a file
    // system without locks, is compared without one. While another copy
    // holds the lock, `keepWaiting` (when given) is asked between tries, and
    // false gives the wait up. Until destroyed it is the lock that every
    // save file placed over that file consults.
    explicit BookFileLock(const QString& path, std::function<bool()> keepWaiting = {});
    ~BookFileLock();
    BookFileLock(const BookFileLock&) = delete;
    BookFileLock& operator=(const BookFileLock&) = delete;

    // 0, ErrLockWaitEnded when another copy held the lock too long, or
    // ErrLockWaitCancelled when the wait was given up.
    int error() const { return m_error; }
    // Reads the file back: true when it no longer holds the bytes `known`
    // describes (FileChangedSince).
    bool changedSince(const FileFingerprint& known) const;
    // Starts changedSince(known) on a thread of its own (StartOnOwnThread),
    // so that the save encodes and writes meanwhile. Its answer is awaited
    // by changeFound() and, for every save file placed over this file, just
    // before the rename. `then` (which throws nothing) runs on that thread
    // once the answer is given, or, without a thread, right after the check
    // when the answer is first asked for.
    void startChangeCheck(const FileFingerprint& known, std::function<void()> then = {});
    // Waits for the started check: true when it found the file changed
    // (false when none was started). What the check threw (the memory run
    // out) is thrown here, in the caller, each time it is asked.
    bool changeFound() const;
    // Whether the file is still the one the lock was taken on: the same
    // file, size and time of its last write (or still no file).
    bool unchangedSinceLocked() const;
    const QByteArray& target() const { return m_target; }

private:
    struct Identity {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modified = 0; // nanoseconds
        bool operator==(const Identity&) const = default;
    };
    static Identity identityOf(const QByteArray& file);
    static Identity identityOf(const struct stat& status);
    int lock(const std::function<bool()>& keepWaiting);
    friend bool BookFileLocksAllowPlacing(const QByteArray& target);

    QByteArray m_target;
    Identity m_locked;
    int m_fd = -1;
    int m_error = 0;
    BookFileLock* m_outer = nullptr; // the lock that was consulted before this one
    std::shared_future<bool> m_check; // the started check's answer
    std::future<void> m_thread;       // the thread that gives it, waited for when the lock goes
};

// Asked by CheckedSaveFile just before its rename: false when a BookFileLock
// holds this target (as CheckedSaveFile names it) and its started check
// found the file changed, or the file changed since the lock was taken. It
// waits for that check, and throws what the check threw.
bool BookFileLocksAllowPlacing(const QByteArray& target);

// Whether two paths name the same file to save over (links followed; the
// same file under two names). An empty path names none.
bool SameSaveTarget(const QString& path, const QString& other);
