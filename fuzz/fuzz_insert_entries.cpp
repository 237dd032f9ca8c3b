// Insert Entries: a binary or CSV account file merged into the open book
// (the first byte's lowest bit chooses, the rest of it the regional
// settings, FuzzLocale), or refused with the open book unchanged.

#include "FuzzSupport.h"

#include "files/AccountFileReader.h"
#include "files/InsertEntries.h"
#include "platform/SystemLocale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    if (size < 1)
        return 0;
    static const Book open = FuzzSampleBook();
    const SystemLocale& locale = FuzzLocale(std::uint8_t(data[0] / 2));
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);
    const FileBookResult merged = data[0] % 2 == 0
                                      ? InsertAccountFileEntries(open, ReadAccountFile(bytes, 45000), locale)
                                      : InsertCsvEntries(open, bytes, QStringLiteral("fuzz.csv"), locale);
    FuzzCheck(merged.ok() || !merged.error.isEmpty(), "a refusal gives its reason");
    if (merged.ok())
        FuzzCheck(merged.book->LastLine >= open.LastLine, "the open book's entries stay");
    return 0;
}
