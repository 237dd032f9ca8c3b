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
        // Each part is written as soon as it is encoded, so that the disk
        // takes the file while the rest is encoded; the file is opened
        // with the first part, once the book's layout has passed.
        CheckedSaveFile file(path);
        result.refusal = WriteAccountFileInParts(book, caption, progress, [&](QByteArrayView part) {
            if (!file.isOpen())
                result.errorNumber = file.open();
            if (result.errorNumber == 0)
                result.errorNumber = file.write(part.data(), part.size());
            return result.errorNumber == 0;
        });
        if (!result.refusal.isEmpty()) {
            file.cancel(); // a line found unfit: what was written is no file
            return result;
        }
        // The fingerprint is taken of the bytes as they are written.
        if (result.errorNumber == 0)
            result.errorNumber = file.commit();
        if (result.errorNumber == 0)
            result.fingerprint = file.written();
        return result;
    });
}
