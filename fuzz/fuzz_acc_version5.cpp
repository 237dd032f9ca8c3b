// Version-5 account files (the old layout, converted as it is read): a file
// read is refused for insertion, and its converted book written in the
// current layout reads back.

#include "FuzzSupport.h"

#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "files/InsertEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    AccountFileResult read = ReadAccountFile(FuzzBytes(data, size), 45000);
    if (!read.ok())
        return 0;
    const bool old = read.versionFive;
    const AccountFileWriteResult written = WriteAccountFile(*read.book, QStringLiteral("fuzz"));
    if (written.ok())
        FuzzCheck(ReadAccountFile(written.bytes, 45000).ok(), "a converted book written is read back");
    const PreparedInsertion insertion = PrepareAccountFileInsertion(FuzzSampleBook(), std::move(read));
    if (old)
        FuzzCheck(!insertion.ok(), "an old-layout file is not inserted");
    return 0;
}
