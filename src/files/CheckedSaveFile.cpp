#include "files/CheckedSaveFile.h"

#include "core/FileErrors.h"
#include "files/FileErrorNumbers.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The most one system write is given at a time.
constexpr qint64 MostBytesPerWrite = qint64(1) << 30;
// How many temporary names are tried before the folder counts as refusing.
constexpr int TemporaryNameAttempts = 100;
// How many links are followed to the file a link stands for.
constexpr int MostLinksFollowed = 128;

struct SaveFileFailures {
    int write = 0;
    int close = 0;
};

SaveFileFailures& saveFileFailures()
{
    static SaveFileFailures failures;
    return failures;
}

ssize_t writeSome(int fd, const char* data, std::size_t size)
{
    if (const int error = saveFileFailures().write) {
        errno = error;
        return -1;
    }
    return ::write(fd, data, size);
}

int closeFile(int fd)
{
    const int result = ::close(fd);
    if (const int error = saveFileFailures().close) {
        errno = error;
        return -1;
    }
    return result;
}

// The file a save replaces: a link is followed to the file it stands for,
// so that the link stays and its file takes the new contents.
QString replacedFile(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < MostLinksFollowed && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

// Syncs the folder the file now lives in, so that its new name is on the
// disk. The file is complete and in place by then; a folder that cannot
// be synced takes nothing back.
void syncFolderOf(const QByteArray& file)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

QByteArray randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(".");
    for (int i = 0; i < 6; ++i)
        suffix += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

} // namespace

void LetOversizedWritesFail()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

int WriteErrorNumber(int errnoValue)
{
    switch (errnoValue) {
    case 0:
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return ErrPathFileAccess;
    default:
        return ErrDeviceIO;
    }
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
    if (IsReadOnlyFile(m_path))
        return ErrPathFileAccess;
    const QString target = replacedFile(m_path);
    if (QFileInfo(target).isDir() || !QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return FileErrorNumber(QFileDevice::OpenError, FileAccess::Write, m_path);
    struct stat existing {};
    const bool replaces = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    m_target = QFile::encodeName(target);
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        const QByteArray name = m_target + randomSuffix();
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              replaces ? 0600 : 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return FileErrorNumber(QFileDevice::OpenError, FileAccess::Write, m_path);
        m_fd = fd;
        m_temporary = name;
        if (replaces)
            ::fchmod(fd, existing.st_mode & 07777);
        return 0;
    }
    return ErrPathFileAccess;
}

// Written straight to the temporary file's descriptor, so that each failure
// comes with its own reason: a write that stops short is tried again for the
// rest, which then fails with the reason (a full drive, the size limit).
int CheckedSaveFile::write(const char* data, qint64 size)
{
    if (m_fd < 0)
        return ErrBadFileNameOrNumber;
    while (size > 0) {
        const ssize_t done = writeSome(m_fd, data, std::size_t(std::min(size, MostBytesPerWrite)));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return fail(WriteErrorNumber(done < 0 ? errno : 0));
        data += done;
        size -= done;
    }
    return 0;
}

int CheckedSaveFile::commit()
{
    if (m_fd < 0)
        return ErrBadFileNameOrNumber;
    // The data reaches the disk before the name does; a drive that finds no
    // room only now (a network or copy-on-write volume) says so here, or
    // when the file is closed.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        return fail(WriteErrorNumber(errno));
    const int fd = std::exchange(m_fd, -1);
    if (closeFile(fd) != 0)
        return fail(WriteErrorNumber(errno));
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(FileErrorNumber(QFileDevice::RenameError, FileAccess::Write, m_path));
    m_temporary.clear();
    syncFolderOf(m_target);
    return 0;
}

void CheckedSaveFile::cancel()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        ::unlink(std::exchange(m_temporary, QByteArray()).constData());
}

int CheckedSaveFile::fail(int error)
{
    cancel();
    return error;
}

namespace SaveFileSeam {
void failWritesWith(int errnoValue) { saveFileFailures().write = errnoValue; }
void failCloseWith(int errnoValue) { saveFileFailures().close = errnoValue; }
} // namespace SaveFileSeam
