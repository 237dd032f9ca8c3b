#include "files/AccountFileLoad.h"

#include "core/FileErrors.h"
#include "files/AccountFileReader.h"
#include "files/FileErrorNumbers.h"

#include <new>

AccountFileLoadResult LoadAccountFile(const QString& path, DateValue today, const FileProgress& progress)
{
    AccountFileLoadResult result;
    // The wait window steps with the journal lines as they are decoded; the
    // file's bytes are read in one go before, and go as they are decoded.
    WholeFilePages file = ReadWholeFileInPages(path);
    if (!file.ok()) {
        result.errorNumber = file.errorNumber;
        return result;
    }
    result.readOnly = IsReadOnlyFile(path);
    try {
        AccountFileResult decoded = ReadAccountFile(std::move(file.bytes), today, progress);
        if (!decoded.ok()) {
            result.refusal = decoded.error;
            return result;
        }
        result.book = std::move(decoded.book);
        result.filePassword = decoded.filePassword;
    } catch (const std::bad_alloc&) {
        result.book.reset();
        result.errorNumber = ErrOutOfMemory;
    }
    return result;
}
