// The binary account file read as it streams in, in pieces of varying size:
// the outcome is the one the whole-file reading gives.

#include "FuzzSupport.h"

#include "files/AccountFileReader.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    if (size < 1)
        return 0;
    // The first byte sets the piece size; the rest is the file.
    const qint64 piece = 1 + data[0] % 64;
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);
    qint64 at = 0;
    const ByteSource source = [&](char* into, qint64 count) -> qint64 {
        const qint64 n = std::min({count, piece, qint64(bytes.size()) - at});
        std::memcpy(into, bytes.constData() + at, std::size_t(n));
        at += n;
        return n;
    };
    const AccountFileResult streamed = ReadAccountFile(source, bytes.size(), 45000, {});
    const AccountFileResult whole = ReadAccountFile(bytes, 45000);
    FuzzCheck(streamed.ok() == whole.ok(), "streamed and whole readings agree");
    if (whole.ok())
        FuzzCheck(streamed.book->LastLine == whole.book->LastLine, "the same journal either way");
    return 0;
}
