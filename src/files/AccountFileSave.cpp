#include "files/AccountFileSave.h"

#include "core/FileErrors.h"
#include "files/AccountFileWriter.h"

#include <new>

BookFileSaveResult SaveAccountFile(const Book& book, const QString& caption, const QString& path,
                                   const FileProgress& progress)
{
    BookFileSaveResult result;
    try {
        const AccountFileWriteResult encoded = WriteAccountFile(book, caption, progress);
        if (!encoded.ok()) {
            result.refusal = encoded.error;
            return result;
        }
        result.errorNumber = WriteWholeFile(path, encoded.bytes, progress);
        if (result.errorNumber == 0)
            result.fingerprint = FingerprintOfBytes(encoded.bytes);
    } catch (const std::bad_alloc&) {
        result.errorNumber = ErrOutOfMemory;
    }
    return result;
}
