/*
 * Wraps the POSIX write, close and fsync calls so that a failure comes back as an errno value and
 * success as 0. The functions that return a code consult one process-wide set of injected faults,
 * which stays in force until the seam sets it back to 0.
 */
#include "platform/FileWrites.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The most one system write is given at a time.
constexpr qint64 MostBytesPerWrite = qint64(1) << 30;

struct WriteFaults {
    int write = 0;
    int close = 0;
    int sync = 0;
};

WriteFaults& writeFaults()
{
    static WriteFaults faults;
    return faults;
}

} // namespace

int WriteAllBytes(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        if (const int fault = writeFaults().write)
            return fault;
        const ssize_t done = ::write(fd, data, std::size_t(std::min(size, MostBytesPerWrite)));
        // A signal came before any byte was taken, so the same range is tried again.
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno != 0 ? errno : ENOSPC;
        if (done == 0)
            return ENOSPC;
        // After 300 of 1000 bytes, the next write starts at byte 300 with 700 left.
        data += done;
        size -= done;
    }
    return 0;
}

int CloseReportingError(int fd)
{
    // The descriptor is closed before an injected fault is looked at, so a simulated failure
    // leaves none open.
    const int result = ::close(fd);
    if (const int fault = writeFaults().close)
        return fault;
    return result == 0 ? 0 : errno;
}

int CheckClosing(int fd)
{
    const int second = ::dup(fd);
    return second < 0 ? errno : CloseReportingError(second);
}

int SyncReportingError(int fd)
{
    if (const int fault = writeFaults().sync)
        return fault;
    return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
}

void SyncFolder(const char* folder)
{
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

namespace FileWriteSeam {
void failWritesWith(int errnoValue) { writeFaults().write = errnoValue; }
void failClosesWith(int errnoValue) { writeFaults().close = errnoValue; }
void failSyncsWith(int errnoValue) { writeFaults().sync = errnoValue; }
} // namespace FileWriteSeam
