#include "files/AccountFileLoad.h"

#include "core/FileErrors.h"
#include "files/AccountFileReader.h"
#include "files/FileErrorNumbers.h"

#include <QFile>

#include <new>

AccountFileLoadResult LoadAccountFile(const QString& path, DateValue today, const FileProgress& progress)
{
    AccountFileLoadResult result;
    // The file is decoded as it is read, a window of it at a time, so a large
    // file is never in memory whole beside its book; the wait window steps
    // with the journal lines. The file is taken at the size it has when it
    // is opened.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.errorNumber = FileErrorNumber(file.error(), FileAccess::Read, path);
        return result;
    }
    result.readOnly = IsReadOnlyFile(path);
    // The fingerprint is of the bytes decoded, so a later save can tell
    // whether the file is still the one this book came from.
    FileChecksum checksum;
    qint64 bytesRead = 0;
    try {
        AccountFileResult decoded = ReadAccountFile(
            [&](char* into, qint64 count) {
                const qint64 read = file.read(into, count);
                if (read > 0) {
                    checksum.add(into, read);
                    bytesRead += read;
                }
                return read;
            },
            file.size(), today, progress);
        // A file that could not be read is a file error, whatever the
        // decoder made of the bytes it did not get.
        if (file.error() != QFileDevice::NoError) {
            result.errorNumber = FileErrorNumber(file.error(), FileAccess::Read, path);
            return result;
        }
        if (!decoded.ok()) {
            result.refusal = decoded.error;
            return result;
        }
        result.book = std::move(decoded.book);
        result.filePassword = decoded.filePassword;
        // A file read only in part (it grew while read) is not known whole.
        if (bytesRead == file.size())
            result.fingerprint = {bytesRead, checksum.value()};
    } catch (const std::bad_alloc&) {
        result.book.reset();
        result.errorNumber = ErrOutOfMemory;
    }
    return result;
}
