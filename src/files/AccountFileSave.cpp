#include "files/AccountFileSave.h"

#include "core/MemoryGuard.h"
#include "files/AccountFileWriter.h"

BookFileSaveResult SaveAccountFile(const Book& book, const QString& caption, const QString& path,
                                   const FileProgress& progress)
{
    BookFileSaveResult outOfMemory;
    outOfMemory.errorNumber = ErrOutOfMemory;
    return WithinMemory(outOfMemory, [&] {
        BookFileSaveResult result;
        const AccountFileWriteResult encoded = WriteAccountFile(book, caption, progress);
        if (!encoded.ok()) {
            result.refusal = encoded.error;
            return result;
        }
        result.errorNumber = WriteWholeFile(path, encoded.bytes, progress);
        if (result.errorNumber == 0)
            result.fingerprint = FingerprintOfBytes(encoded.bytes);
        return result;
    });
}
