#include "files/WholeFile.h"

#include "core/FileErrors.h"
#include "files/CheckedSaveFile.h"
#include "files/FileErrorNumbers.h"
#include "platform/HugePages.h"

#include <QFile>

#include <algorithm>
#include <new>
#include <type_traits>

namespace {

// Parts of at least this size, at most this many of them.
constexpr qint64 LeastPartBytes = 256 * 1024;
constexpr qint64 MostParts = 100;

qint64 PartSize(qint64 total)
{
    return std::max(LeastPartBytes, total / MostParts + 1);
}

void Step(const FileProgress& progress)
{
    if (progress)
        progress();
}

// Reads the open file into `buffer` (a QByteArray or a PageBuffer); returns
// the classic error number, 0 when the whole file was read.
template <typename Buffer>
int ReadInto(QFile& file, Buffer& buffer, const QString& path, const FileProgress& progress)
{
    const qint64 expected = file.size();
    const qint64 part = PartSize(expected);
    buffer.resize(decltype(buffer.size())(expected));
    if constexpr (std::is_same_v<Buffer, QByteArray>)
        AdviseHugePages(buffer.data(), std::size_t(expected)); // pages advise themselves
    qint64 done = 0;
    // A file that grows or shrinks while it is read is taken as it ends.
    for (;;) {
        if (done == qint64(buffer.size()))
            buffer.resize(decltype(buffer.size())(done + part));
        const qint64 got = file.read(buffer.data() + done, std::min(part, qint64(buffer.size()) - done));
        if (got < 0)
            return FileErrorNumber(file.error(), FileAccess::Read, path);
        if (got == 0)
            break;
        done += got;
        Step(progress);
    }
    buffer.resize(decltype(buffer.size())(done));
    return 0;
}

template <typename Result>
Result ReadWhole(const QString& path, const FileProgress& progress)
{
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.errorNumber = FileErrorNumber(file.error(), FileAccess::Read, path);
        return result;
    }
    try {
        result.errorNumber = ReadInto(file, result.bytes, path, progress);
    } catch (const std::bad_alloc&) {
        result.errorNumber = ErrOutOfMemory;
    }
    if (result.errorNumber != 0)
        result.bytes = {};
    return result;
}

} // namespace

WholeFileRead ReadWholeFile(const QString& path, const FileProgress& progress)
{
    return ReadWhole<WholeFileRead>(path, progress);
}

WholeFilePages ReadWholeFileInPages(const QString& path, const FileProgress& progress)
{
    return ReadWhole<WholeFilePages>(path, progress);
}

int WriteWholeFile(const QString& path, const QByteArray& bytes, const FileProgress& progress)
{
    CheckedSaveFile file(path);
    if (const int error = file.open())
        return error;
    const qint64 part = PartSize(bytes.size());
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 size = std::min(part, bytes.size() - done);
        if (const int error = file.write(bytes.constData() + done, size))
            return error; // the temporary file is gone; the target stays as it was
        done += size;
        Step(progress);
    }
    return file.commit();
}
