// The binary account file read as it streams in, in pieces of varying size:
// the outcome is the one the whole-file reading gives. A source may also
// end, or fail, before the length it stated: the reading then refuses the
// file with a reason, or reads a book only where the bytes there hold it.

#include "FuzzSupport.h"

#include "files/AccountFileReader.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    if (size < 1)
        return 0;
    // The first byte's low six bits set the piece size, its top two how the
    // source ends: 0 at its stated length, 1 early, 2 failing, 3 failing at once.
    const qint64 piece = 1 + data[0] % 64;
    const int ending = data[0] >> 6;
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);
    const qint64 stated = bytes.size() + (ending == 0 ? 0 : 1 + piece);
    qint64 at = 0;
    const ByteSource source = [&](char* into, qint64 count) -> qint64 {
        if (ending == 3 || (ending == 2 && at == bytes.size()))
            return -1;
        const qint64 n = std::min({count, piece, qint64(bytes.size()) - at});
        std::memcpy(into, bytes.constData() + at, std::size_t(n));
        at += n;
        return n;
    };
    const AccountFileResult streamed = ReadAccountFile(source, stated, 45000, {});
    const AccountFileResult whole = ReadAccountFile(bytes, 45000);
    FuzzCheck(streamed.ok() || !streamed.error.isEmpty(), "a refusal gives its reason");
    if (ending == 0)
        FuzzCheck(streamed.ok() == whole.ok(), "streamed and whole readings agree");
    else if (streamed.ok())
        FuzzCheck(whole.ok(), "a source cut short reads no book its bytes do not hold");
    if (streamed.ok() && whole.ok())
        FuzzCheck(streamed.book->LastLine == whole.book->LastLine, "the same journal either way");
    return 0;
}
