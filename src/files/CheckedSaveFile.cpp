#include "files/CheckedSaveFile.h"

#include "core/FileErrors.h"
#include "files/FileErrorNumbers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The most one system write is given at a time.
constexpr qint64 MostBytesPerWrite = qint64(1) << 30;

// Syncs the folder the file now lives in (through any symbolic link to
// it), so that its new name is on the disk. The file is complete and in
// place by then; a folder that cannot be synced takes nothing back.
void syncFolderOf(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return;
    const int folder = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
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

CheckedSaveFile::~CheckedSaveFile() = default; // QSaveFile removes an uncommitted temporary file

bool CheckedSaveFile::isOpen() const
{
    return m_file != nullptr;
}

int CheckedSaveFile::open()
{
    if (IsReadOnlyFile(m_path))
        return ErrPathFileAccess;
    auto file = std::make_unique<QSaveFile>(m_path);
    // Unbuffered: nothing waits in a buffer whose failed flush could go unseen.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileErrorNumber(file->error(), FileAccess::Write, m_path);
    m_file = std::move(file);
    return 0;
}

// Written straight to the temporary file's descriptor, so that each failure
// comes with its own reason: a write that stops short is tried again for the
// rest, which then fails with the reason (a full drive, the size limit).
int CheckedSaveFile::write(const char* data, qint64 size)
{
    if (!m_file)
        return ErrBadFileNameOrNumber;
    const int fd = m_file->handle();
    while (size > 0) {
        const ssize_t done = ::write(fd, data, std::size_t(std::min(size, MostBytesPerWrite)));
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
    if (!m_file)
        return ErrBadFileNameOrNumber;
    // The data reaches the disk before the name does; a drive that finds no
    // room only now (a network or copy-on-write volume) says so here.
    if (::fsync(m_file->handle()) != 0 && errno != EINVAL)
        return fail(WriteErrorNumber(errno));
    if (!m_file->commit()) {
        const int error = FileErrorNumber(m_file->error(), FileAccess::Write, m_path);
        m_file.reset();
        return error;
    }
    m_file.reset();
    syncFolderOf(m_path);
    return 0;
}

void CheckedSaveFile::cancel()
{
    m_file.reset();
}

int CheckedSaveFile::fail(int error)
{
    cancel();
    return error;
}
