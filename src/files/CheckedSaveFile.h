#pragma once
// A file written beside its target and put in its place only when it is
// whole. The data goes to an unnamed file in the target's folder where the
// file system makes one (nothing is left behind when the program is killed),
// else to a named temporary file that a later save into that folder removes
// once its process has ended (SaveFileNames.h). Every write is checked to
// its last byte, the data is synced to the disk and the file closed (a
// close that fails fails the save) before the rename, and the folder is
// synced after it, so that the new name survives a power cut. Until
// commit() succeeds the target stays as it was; a failed write removes the
// temporary file at once.

#include "core/FileErrors.h"
#include "core/FileFingerprint.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

class CheckedSaveFile {
public:
    explicit CheckedSaveFile(const QString& path);
    // Removes the temporary file of a write that was not committed.
    ~CheckedSaveFile();
    CheckedSaveFile(const CheckedSaveFile&) = delete;
    CheckedSaveFile& operator=(const CheckedSaveFile&) = delete;

    // Each returns 0 or the classic error number of the failure, after
    // which the file is no longer open and nothing more is written. A link
    // at the path that FollowSaveTarget refuses is ErrRefusedLink, the link
    // noted for its message (NoteRefusedLink).
    [[nodiscard]] int open();
    [[nodiscard]] int write(const char* data, qint64 size);
    // prepare() and place() in one.
    [[nodiscard]] int commit();
    // Syncs and closes the data under a temporary name beside the target:
    // all that is left is the rename.
    [[nodiscard]] int prepare();
    // Renames the prepared file over the target and syncs the folder. A
    // target under a BookFileLock that changed since the lock's check is
    // not replaced: ErrChangedWhileSaving, the write given up.
    [[nodiscard]] int place();

    // Gives up the write: the temporary file goes, the target stays.
    void cancel();
    bool isOpen() const;
    // The file that is replaced: the path with its links followed (known once open).
    const QByteArray& target() const { return m_target; }
    // The prepared file's temporary name beside the target ("" before prepare()).
    const QByteArray& temporary() const { return m_temporary; }
    // The size and checksum of the bytes written so far.
    FileFingerprint written() const { return m_written.fingerprint(); }

private:
    int fail(int error);
    int openNamed(int mode);
    int linkUnnamed();
    void lockTemporary(const QByteArray& openablePath);

    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary; // the temporary file's name, while it has one
    int m_fd = -1;
    int m_lock = -1; // holds the temporary file locked, so no other save takes it for a stale one
    bool m_prepared = false;
    bool m_faulty = false; // the test seam's faults apply to this file
    FileChecksum m_written;
    qint64 m_writtenBytes = 0;
};

// Makes `link` a second name (a hard link) of the file `existing`. Returns 0
// or the errno of the refusal: a file system without hard links (vfat,
// exFAT, many network shares) refuses every one.
int LinkSavedFile(const QByteArray& existing, const QByteArray& link);
// The file a save over `path` replaces: the path with its links followed as
// the system follows protected links. A link is followed only when it
// leads to a file or folder that is there, and, in a folder that is sticky
// and writable by everyone, only when it is the user's own or the folder
// owner's; such a link is refused, and nothing is written.
struct SaveTarget {
    QByteArray file;     // the absolute path written ("" when refused)
    QString refusedLink; // the link that is not followed
    bool refused() const { return !refusedLink.isEmpty(); }
};
SaveTarget FollowSaveTarget(const QString& path);
// The followed file, or the path itself when a link on the way is refused.
QByteArray SaveTargetOf(const QString& path);

// Makes a write past the process's file-size limit fail with EFBIG, which
// the writers report as drive full, instead of ending the program with the
// signal the system sends by default. Called once at start-up.
void LetOversizedWritesFail();

// The test seam: makes the save path's writes, the closing of its temporary
// file, the making of that file or its rename fail with an errno as a
// failing disk would (0: they work); the first `count` files opened from
// then on are spared. Without unnamed files every save goes through a named
// temporary file, as on a file system that has none; with hard links
// refused every LinkSavedFile fails with EPERM, as it does there too.
namespace SaveFileSeam {
void failWritesWith(int errnoValue);
void failCloseWith(int errnoValue);
void failCreateWith(int errnoValue);
void failRenameWith(int errnoValue);
void spareFiles(int count);
void useUnnamedFiles(bool use);
void refuseHardLinks(bool refuse);
// Runs once, in the next save's place() just before its rename (as another
// program writing the target at that moment would).
void beforeRename(std::function<void()> hook);
// Links are followed as for this user (the process's own user by default).
void followLinksAs(uid_t user);
} // namespace SaveFileSeam
