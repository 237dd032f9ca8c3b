// The entry-group editor's Paste Entry: the lines an entry clipboard text
// adds to a group; lines read copy and read back as many lines, and the
// group they make is included in a journal as debit and credit lines only.

#include "FuzzSupport.h"

#include "core/LineSides.h"
#include "ledger/GroupClipboard.h"
#include "ledger/GroupInclude.h"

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

        Book journal = book;
        const std::int32_t before = journal.LastLine;
        const std::size_t sided = SidedLines(lines).size();
        const std::int32_t last = IncludeGroup(journal, lines, book.Lines.front().LineDate, decimal);
        FuzzCheck(last == journal.LastLine, "Include ends on the journal's last line");
        FuzzCheck(std::size_t(journal.LastLine - before) == sided, "Include adds each debit and credit line of the group");
        for (std::int32_t i = before + 1; i <= journal.LastLine; ++i)
            FuzzCheck(HasSide(journal.Lines[std::size_t(i)]), "every line Include adds has a side");
    }
    return 0;
}
