// The entry-group editor's Paste Entry: the lines an entry clipboard text
// adds to a group; lines read copy and read back as many lines.

#include "FuzzSupport.h"

#include "ledger/GroupClipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = FuzzText(data, size);
    for (const QChar decimal : {QLatin1Char('.'), QLatin1Char(',')}) {
        const std::vector<EntryLine> lines = ReadGroupClipboardText(text, decimal).lines;
        if (lines.empty())
            continue;
        static const Book book = FuzzSampleBook();
        const QString copied = WriteGroupClipboardText(book, lines, {0, std::int32_t(lines.size()) - 1});
        FuzzCheck(ReadGroupClipboardText(copied, decimal).lines.size() == lines.size(), "group lines copied read back");
    }
    return 0;
}
