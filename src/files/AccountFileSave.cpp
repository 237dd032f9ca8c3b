#include "files/AccountFileSave.h"

#include "core/MemoryGuard.h"
#include "files/AccountFileWriter.h"
#include "files/CheckedSaveFile.h"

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
        // The fingerprint is taken of the bytes as they are written.
        CheckedSaveFile file(path);
        result.errorNumber = WriteIntoSaveFile(file, encoded.bytes, progress);
        if (result.errorNumber == 0)
            result.errorNumber = file.commit();
        if (result.errorNumber == 0)
            result.fingerprint = file.written();
        return result;
    });
}
