// The binary account file read whole: any bytes are refused with a reason
// or give a book, and a book read is written and read back as it was.

#include "FuzzSupport.h"

#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    const AccountFileResult read = ReadAccountFile(FuzzBytes(data, size), 45000);
    FuzzCheck(read.ok() || !read.error.isEmpty(), "a refusal gives its reason");
    if (!read.ok())
        return 0;
    const AccountFileWriteResult written = WriteAccountFile(*read.book, QStringLiteral("fuzz"));
    if (!written.ok())
        return 0; // a book the writer refuses (say, beyond the layout's counts) says why
    const AccountFileResult again = ReadAccountFile(written.bytes, 45000);
    FuzzCheck(again.ok(), "a book written is read back");
    FuzzCheck(again.book->LastLine == read.book->LastLine, "the journal comes back whole");
    FuzzCheck(again.book->AccountTop == read.book->AccountTop, "the chart comes back whole");
    return 0;
}
