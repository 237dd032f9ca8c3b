#include "files/CheckedSaveFile.h"

#include "files/BookFileLock.h"
#include "files/FileErrorNumbers.h"
#include "files/SaveFileNames.h"
#include "platform/FileWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <csignal>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// How many temporary names are tried before the folder counts as refusing.
constexpr int TemporaryNameAttempts = 100;
// How many links are followed to the file a link stands for.
constexpr int MostLinksFollowed = 128;

struct SaveFileFaults {
    int write = 0;
    int close = 0;
    int create = 0;
    int rename = 0;
    int spared = 0;
    bool unnamed = true;
    bool noHardLinks = false;
    std::function<void()> beforeRename;
};

SaveFileFaults& saveFileFaults()
{
    static SaveFileFaults faults;
    return faults;
}

QByteArray folderOf(const QByteArray& file)
{
    return QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
}

// Syncs the folder the file now lives in, so that its new name is on the
// disk. The file is complete and in place by then; a folder that cannot
// be synced takes nothing back.
void syncFolderOf(const QByteArray& file)
{
    const int folder = ::open(folderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// The number for a temporary file that could not be made, linked or
// renamed: the disk's own failure or a full drive as such, otherwise what
// the path shows (a folder that is not there or may not be written).
int placingErrorNumber(int errnoValue, QFileDevice::FileError kind, const QString& path)
{
    if (errnoValue == EIO || errnoValue == ENOSPC || errnoValue == EDQUOT)
        return WriteErrorNumber(errnoValue);
    return FileErrorNumber(kind, FileAccess::Write, path);
}

QByteArray descriptorPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

} // namespace

int LinkSavedFile(const QByteArray& existing, const QByteArray& link)
{
    if (saveFileFaults().noHardLinks)
        return EPERM;
    return ::link(existing.constData(), link.constData()) == 0 ? 0 : errno;
}

namespace {

// The user a link is followed for: the process's own (the test seam stands in another).
uid_t& followingUser()
{
    static uid_t user = ::geteuid();
    return user;
}

// The system's rule for protected links: a link in a folder that is both
// sticky and writable by everyone (a shared temporary folder) is followed
// only when it is the follower's own or the folder owner's.
bool mayFollow(const QByteArray& link, const struct stat& linkStatus)
{
    struct stat folder {};
    if (::stat(folderOf(link).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkStatus.st_uid == followingUser() || linkStatus.st_uid == folder.st_uid;
}

QByteArray readLink(const QByteArray& link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlink(link.constData(), target.data(), std::size_t(target.size()));
    if (size <= 0 || size >= target.size())
        return {};
    target.truncate(size);
    return target;
}

} // namespace

// A link is followed to the file it stands for, so that the link stays and
// its file takes the new contents; but only as the system follows protected
// links, and never to a file that is not there (it would be made elsewhere).
SaveTarget FollowSaveTarget(const QString& path)
{
    QByteArray current = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const auto refuse = [](const QByteArray& link) { return SaveTarget{{}, QFile::decodeName(link)}; };
    for (int depth = 0; depth <= MostLinksFollowed; ++depth) {
        struct stat status {};
        if (::lstat(current.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return {current, {}};
        if (depth == MostLinksFollowed || !mayFollow(current, status))
            return refuse(current);
        QByteArray next = readLink(current);
        if (next.isEmpty())
            return refuse(current);
        if (!next.startsWith('/'))
            next = folderOf(current) + '/' + next;
        next = QFile::encodeName(QDir::cleanPath(QFile::decodeName(next)));
        struct stat nextStatus {};
        if (::lstat(next.constData(), &nextStatus) != 0)
            return refuse(current); // a dangling link
        current = next;
    }
    return refuse(current);
}

QByteArray SaveTargetOf(const QString& path)
{
    const SaveTarget target = FollowSaveTarget(path);
    return target.refused() ? QFile::encodeName(QFileInfo(path).absoluteFilePath()) : target.file;
}

void LetOversizedWritesFail()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

CheckedSaveFile::CheckedSaveFile(const QString& path) : m_path(path) {}

CheckedSaveFile::~CheckedSaveFile()
{
    cancel();
}

bool CheckedSaveFile::isOpen() const
{
    return m_fd >= 0;
}

// The temporary file is made anew beside the target (never an existing file
// or link written through), closed to others until it takes the permissions
// of the file it replaces.
int CheckedSaveFile::open()
{
    const SaveTarget followed = FollowSaveTarget(m_path);
    if (followed.refused()) {
        NoteRefusedLink(followed.refusedLink);
        return ErrRefusedLink;
    }
    if (IsReadOnlyFile(m_path))
        return ErrPathFileAccess;
    const QString target = QFile::decodeName(followed.file);
    if (QFileInfo(target).isDir() || !QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return FileErrorNumber(QFileDevice::OpenError, FileAccess::Write, m_path);
    struct stat existing {};
    m_target = QFile::encodeName(target);
    const bool replaces = ::stat(m_target.constData(), &existing) == 0;
    SaveFileFaults& faults = saveFileFaults();
    m_faulty = faults.spared <= 0;
    if (!m_faulty)
        --faults.spared;
    if (m_faulty && faults.create)
        return placingErrorNumber(faults.create, QFileDevice::OpenError, m_path);

    const QByteArray folder = folderOf(m_target);
    RemoveStaleSaveFiles(folder);
    const int mode = replaces ? 0600 : 0666;
    if (faults.unnamed) {
        m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        // Linked in through its descriptor's path: without one it takes a name now.
        if (m_fd >= 0)
            lockTemporary(descriptorPath(m_fd));
        if (m_fd >= 0 && m_lock < 0)
            ::close(std::exchange(m_fd, -1));
    }
    if (m_fd < 0) {
        if (const int error = openNamed(mode))
            return error;
    }
    if (replaces)
        ::fchmod(m_fd, existing.st_mode & 07777);
    return 0;
}

int CheckedSaveFile::openNamed(int mode)
{
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        const QByteArray name = SaveFileTemporaryName(m_target);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return placingErrorNumber(errno, QFileDevice::OpenError, m_path);
        m_fd = fd;
        m_temporary = name;
        lockTemporary(name);
        return 0;
    }
    return ErrPathFileAccess;
}

void CheckedSaveFile::lockTemporary(const QByteArray& openablePath)
{
    m_lock = ::open(openablePath.constData(), O_RDONLY | O_CLOEXEC);
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0)
        ::close(std::exchange(m_lock, -1));
}

// Written straight to the temporary file's descriptor, so that each failure
// comes with its own reason: a write that stops short is tried again for the
// rest, which then fails with the reason (a full drive, the size limit).
int CheckedSaveFile::write(const char* data, qint64 size)
{
    if (m_fd < 0)
        return ErrBadFileNameOrNumber;
    const int fault = m_faulty && size > 0 ? saveFileFaults().write : 0;
    if (const int error = fault ? fault : WriteAllBytes(m_fd, data, size))
        return fail(WriteErrorNumber(error));
    // Checksummed as written, while the bytes are still in the cache.
    m_written.add(data, size);
    // The disk starts on these bytes now, while the writer makes the next
    // ones, so that the sync before the rename waits only for the last.
    // Only a start: the sync still checks every byte reached the disk.
    if (size > 0)
        ::sync_file_range(m_fd, m_writtenBytes, size, SYNC_FILE_RANGE_WRITE);
    m_writtenBytes += size;
    return 0;
}

int CheckedSaveFile::commit()
{
    if (const int error = prepare())
        return error;
    return place();
}

int CheckedSaveFile::prepare()
{
    if (m_prepared)
        return 0;
    if (m_fd < 0)
        return ErrBadFileNameOrNumber;
    // The data reaches the disk before the name does; a drive that finds no
    // room only now (a network or copy-on-write volume) says so here, or
    // when the file is closed.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        return fail(WriteErrorNumber(errno));
    if (m_temporary.isEmpty()) {
        if (const int error = linkUnnamed())
            return fail(error);
    }
    int error = CloseReportingError(std::exchange(m_fd, -1));
    if (m_faulty && saveFileFaults().close)
        error = saveFileFaults().close;
    if (error)
        return fail(WriteErrorNumber(error));
    m_prepared = true;
    return 0;
}

// The unnamed file, complete, takes a temporary name: a link cannot replace
// the target, the rename that follows does.
int CheckedSaveFile::linkUnnamed()
{
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        const QByteArray name = SaveFileTemporaryName(m_target);
        if (::linkat(AT_FDCWD, descriptorPath(m_fd).constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_temporary = name;
            return 0;
        }
        if (errno != EEXIST)
            return placingErrorNumber(errno, QFileDevice::RenameError, m_path);
    }
    return ErrPathFileAccess;
}

int CheckedSaveFile::place()
{
    if (!m_prepared)
        return ErrBadFileNameOrNumber;
    if (std::function<void()> hook = std::exchange(saveFileFaults().beforeRename, nullptr))
        hook();
    // The book's own file that another program wrote since the save's check
    // stays as that program left it.
    if (!BookFileLocksAllowPlacing(m_target))
        return fail(ErrChangedWhileSaving);
    const int fault = m_faulty ? saveFileFaults().rename : 0;
    const int error = fault ? fault : ::rename(m_temporary.constData(), m_target.constData()) == 0 ? 0 : errno;
    if (error)
        return fail(placingErrorNumber(error, QFileDevice::RenameError, m_path));
    m_temporary.clear();
    m_prepared = false;
    if (m_lock >= 0)
        ::close(std::exchange(m_lock, -1));
    syncFolderOf(m_target);
    return 0;
}

void CheckedSaveFile::cancel()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        ::unlink(std::exchange(m_temporary, QByteArray()).constData());
    if (m_lock >= 0)
        ::close(std::exchange(m_lock, -1));
    m_prepared = false;
}

int CheckedSaveFile::fail(int error)
{
    cancel();
    return error;
}

namespace SaveFileSeam {
void failWritesWith(int errnoValue) { saveFileFaults().write = errnoValue; }
void failCloseWith(int errnoValue) { saveFileFaults().close = errnoValue; }
void failCreateWith(int errnoValue) { saveFileFaults().create = errnoValue; }
void failRenameWith(int errnoValue) { saveFileFaults().rename = errnoValue; }
void spareFiles(int count) { saveFileFaults().spared = count; }
void useUnnamedFiles(bool use) { saveFileFaults().unnamed = use; }
void refuseHardLinks(bool refuse) { saveFileFaults().noHardLinks = refuse; }
void beforeRename(std::function<void()> hook) { saveFileFaults().beforeRename = std::move(hook); }
void followLinksAs(uid_t user) { followingUser() = user; }
} // namespace SaveFileSeam
