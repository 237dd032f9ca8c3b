// A pasted entry added to the end of the book (Paste Entry in the main
// window, AppendEntry) and pasted lines added to an entry group in its
// editor (appendLines): the first byte chooses the decimal character and
// the entry numbering, the rest is the clipboard text. The book grows by
// the lines pasted and saves and reads back with them.

#include "FuzzSupport.h"

#include "core/EntryClipboardText.h"
#include "core/EntryEdits.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "ledger/GroupClipboard.h"
#include "ledger/GroupEditModel.h"

namespace {

// The book saved as an account file and read back holds the same journal
// and groups.
void CheckSavesAndReadsBack(const Book& book)
{
    const AccountFileWriteResult written = WriteAccountFile(book, QStringLiteral("fuzz"));
    FuzzCheck(written.ok(), "a book with the pasted lines saves");
    const AccountFileResult read = ReadAccountFile(written.bytes, 45000);
    FuzzCheck(read.ok(), "and reads back");
    FuzzCheck(read.book->LastLine == book.LastLine, "with the journal's lines");
    for (std::size_t k = 0; k < book.GroupNLines.size(); ++k)
        FuzzCheck(read.book->GroupNLines[k].size() == book.GroupNLines[k].size(), "and the groups' lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    if (size < 1)
        return 0;
    static const Book sample = FuzzSampleBook();
    const QChar decimal = data[0] % 2 == 0 ? QLatin1Char('.') : QLatin1Char(',');
    const bool numbered = (data[0] / 2) % 2 == 0;
    const QString text = FuzzText(data + 1, size - 1);

    const PastedEntry pasted = ReadEntryClipboardText(text, decimal);
    if (pasted.problem == PastedEntry::None) {
        Book book = sample;
        const EntryBounds bounds = AppendEntry(book, pasted.lines, 45001, numbered);
        FuzzCheck(bounds.first == sample.LastLine + 1 && bounds.last == book.LastLine, "the entry ends the journal");
        FuzzCheck(std::size_t(book.LastLine - sample.LastLine) == pasted.lines.size(), "with every line pasted");
        CheckSavesAndReadsBack(book);
    }

    const std::vector<EntryLine> lines = ReadGroupClipboardText(text, decimal).lines;
    GroupEditModel group;
    group.open(sample.GroupNLines[0], 0);
    const std::size_t before = group.lines().size();
    if (!group.appendLines(lines))
        return 0;
    FuzzCheck(group.lines().size() == before + lines.size(), "the group grows by the lines pasted");
    FuzzCheck(group.GroupLastLine == std::int32_t(group.lines().size()) - 1, "the last line is the last pasted");
    Book book = sample;
    book.GroupNLines[0] = group.lines();
    CheckSavesAndReadsBack(book);
    return 0;
}
