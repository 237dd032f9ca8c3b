// CSV account files: read into a book against an open book, or refused
// with a line and a reason; a book read is written and read back, the same
// book or one whose differences the question before such a save names. The
// first byte chooses the regional settings (FuzzLocale), the rest is the file.

#include "FuzzSupport.h"

#include "files/CsvAccountFile.h"
#include "platform/SystemLocale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    if (size < 1)
        return 0;
    static const Book open = FuzzSampleBook();
    const SystemLocale& locale = FuzzLocale(data[0]);
    const FileBookResult read = ReadCsvAccountFile(FuzzBytes(data + 1, size - 1), open, QStringLiteral("fuzz.csv"), locale, 45000);
    FuzzCheck(read.ok() || !read.error.isEmpty(), "a refusal gives its reason");
    if (!read.ok())
        return 0;
    const QByteArray written = WriteCsvAccountFile(*read.book, locale);
    const FileBookResult again = ReadCsvAccountFile(written, *read.book, QStringLiteral("fuzz.csv"), locale, 45000);
    FuzzCheck(again.ok(), "a book written as CSV is read back");
    if (again.ok())
        FuzzCheckRoundTrip(*read.book, *again.book, QStringLiteral("csv"));
    return 0;
}
