/*
 * Reads and writes whole files in parts, calling the progress after each, and turns failures into
 * error numbers. Both directions take their part size from PartSize. WriteWholeFile lets
 * WriteIntoSaveFile open and fill the save file and commits only when that returned 0.
 */
#include "files/WholeFile.h"

#include "core/FileErrors.h"
#include "files/CheckedSaveFile.h"
#include "files/FileErrorNumbers.h"
#include "platform/HugePages.h"

#include <QFile>

#include <algorithm>
#include <new>

namespace {

// Parts of at least this size, at most this many of them.
constexpr qint64 LeastPartBytes = 256 * 1024;
constexpr qint64 MostParts = 100;

qint64 PartSize(qint64 total)
{
    // The + 1 makes up for the division rounding down: 100,000,050 bytes in parts of 1,000,000
    // would need 101 parts, while parts of 1,000,001 need 100. A file of 300 KiB takes the lower
    // limit and goes in two parts.
    return std::max(LeastPartBytes, total / MostParts + 1);
}

void Step(const FileProgress& progress)
{
    if (progress)
        progress();
}

} // namespace

WholeFileRead ReadWholeFile(const QString& path, const FileProgress& progress)
{
    WholeFileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.errorNumber = FileErrorNumber(file.error(), FileAccess::Read, path);
        return result;
    }
    try {
        const qint64 expected = file.size();
        const qint64 part = PartSize(expected);
        result.bytes.resize(expected);
        AdviseHugePages(result.bytes.constData(), std::size_t(expected));
        qint64 done = 0;
        // A file that grows or shrinks while it is read is taken as it ends.
        for (;;) {
            // A full buffer grows even when the expected size has been reached, because only a
            // read that returns 0 proves the end. This also keeps the requested size above 0 for
            // an empty file.
            if (done == result.bytes.size())
                result.bytes.resize(done + part);
            const qint64 got = file.read(result.bytes.data() + done, std::min(part, result.bytes.size() - done));
            if (got < 0) {
                result.bytes.clear();
                result.errorNumber = FileErrorNumber(file.error(), FileAccess::Read, path);
                return result;
            }
            if (got == 0)
                break;
            done += got;
            Step(progress);
        }
        // Cuts off the spare room, so the size is what was really read.
        result.bytes.resize(done);
    } catch (const std::bad_alloc&) {
        // Drops what was read so far, so that no partial content goes out with the error.
        result.bytes = QByteArray();
        result.errorNumber = ErrOutOfMemory;
    }
    return result;
}

int WriteWholeFile(const QString& path, const QByteArray& bytes, const FileProgress& progress)
{
    CheckedSaveFile file(path);
    if (const int error = WriteIntoSaveFile(file, bytes, progress))
        return error;
    return file.commit();
}

int WriteIntoSaveFile(CheckedSaveFile& file, const QByteArray& bytes, const FileProgress& progress)
{
    if (const int error = file.open())
        return error;
    const qint64 part = PartSize(bytes.size());
    // Empty bytes skip the loop; the file has been opened all the same, and a commit then leaves
    // it empty.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 size = std::min(part, bytes.size() - done);
        if (const int error = file.write(bytes.constData() + done, size))
            return error; // the temporary file is gone; the target stays as it was
        done += size;
        Step(progress);
    }
    return 0;
}
