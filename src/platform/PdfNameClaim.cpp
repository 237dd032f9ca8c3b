#include "platform/PdfNameClaim.h"

#include "platform/FileWrites.h"
#include "platform/NamedFileLock.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many numbered names a PDF print tries before it gives up.
constexpr int MostPdfNumbers = 10000;

QByteArray partialOf(const QByteArray& target)
{
    return target + ".part";
}

bool exists(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 || errno != ENOENT;
}

bool isRegularFile(const struct stat& file)
{
    return S_ISREG(file.st_mode);
}

// The claim on the target of a job that has ended (its partial file no
// longer locked) goes: the partial file, and the empty file under the
// target's name that an older kind of claim left beside it.
void clearEndedClaim(const QByteArray& target)
{
    const QByteArray partial = partialOf(target);
    // Taken only when no one else holds it locked and the name still names the file locked.
    const NamedFileLock ended(AT_FDCWD, partial, NamedFileLock::Form::Existing, isRegularFile);
    if (!ended.taken())
        return;
    struct stat status {};
    if (::lstat(target.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0)
        ::unlink(target.constData());
    // Removed while held, so that no job claims it meanwhile for a file that is going.
    ::unlink(partial.constData());
}

// Makes the partial file of the target, locked before it takes its name:
// an unnamed file locked and then linked in (failing with EEXIST when the
// name is taken), so that no other job ever sees the claim unlocked. Where
// the file system makes no unnamed files, it is made under its name and
// locked at once. The locked descriptor, or -1.
int makeLockedPartial(const QByteArray& folder, const QByteArray& partial)
{
    const int unnamed = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
        if (::flock(unnamed, LOCK_EX | LOCK_NB) == 0
            && ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, partial.constData(), AT_SYMLINK_FOLLOW) == 0)
            return unnamed;
        const int error = errno;
        ::close(unnamed);
        errno = error;
        if (error == EEXIST)
            return -1;
    }
    const int fd = ::open(partial.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// Whether the file ends as a whole PDF document does: its last line is
// "%%EOF" (a few bytes of blank may follow).
bool isCompleteDocument(int fd)
{
    constexpr off_t Tail = 32;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size < off_t(sizeof "%%EOF"))
        return false;
    char tail[Tail] = {};
    const off_t from = std::max<off_t>(0, status.st_size - Tail);
    const ssize_t got = ::pread(fd, tail, std::size_t(status.st_size - from), from);
    return got > 0 && QByteArray(tail, int(got)).trimmed().endsWith("%%EOF");
}

QByteArray folderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : file.left(slash);
}

} // namespace

PdfNameClaim::PdfNameClaim(const QString& folder, const QString& stem)
{
    const QDir dir(folder);
    const QByteArray folderName = QFile::encodeName(folder);
    for (int n = 1; n <= MostPdfNumbers; ++n) {
        const QString candidate = dir.filePath(n == 1 ? stem + QStringLiteral(".pdf")
                                                      : QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
        const QByteArray target = QFile::encodeName(candidate);
        clearEndedClaim(target);
        if (exists(target))
            continue;
        const int fd = makeLockedPartial(folderName, partialOf(target));
        if (fd < 0) {
            if (errno == EEXIST)
                continue; // a running job's claim
            break;
        }
        m_target = candidate;
        m_lock = fd;
        // A job placed its file under the name between the look and the
        // claim: the name is taken after all.
        if (exists(target)) {
            giveUp();
            continue;
        }
        return;
    }
    m_target.clear();
}

PdfNameClaim::~PdfNameClaim()
{
    giveUp();
}

QString PdfNameClaim::partial() const
{
    return m_target.isEmpty() ? QString() : m_target + QStringLiteral(".part");
}

bool PdfNameClaim::place()
{
    if (!held())
        return false;
    const QByteArray target = QFile::encodeName(m_target);
    const QByteArray partial = partialOf(target);
    // The document is on the disk, whole, before it takes its name: the
    // printer closed its own descriptor without a word on a failure, so
    // the data is synced and the closing checked on the claim's own, and a
    // document whose end is missing was cut short.
    if (!isCompleteDocument(m_lock) || SyncReportingError(m_lock) != 0 || CheckClosing(m_lock) != 0) {
        giveUp();
        return false;
    }
    int placed = ::renameat2(AT_FDCWD, partial.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (placed != 0 && (errno == EINVAL || errno == ENOSYS))
        placed = exists(target) ? -1 : ::rename(partial.constData(), target.constData());
    if (placed != 0) {
        giveUp();
        return false;
    }
    ::close(m_lock);
    m_lock = -1;
    SyncFolder(folderOf(target).constData()); // the document's new name on the disk
    return true;
}

void PdfNameClaim::giveUp()
{
    if (!held())
        return;
    ::unlink(partialOf(QFile::encodeName(m_target)).constData());
    ::close(m_lock);
    m_lock = -1;
}
