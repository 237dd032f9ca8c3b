// The main window's go-to box (FindEntryNumber): the input's first line is
// typed into the box, its next lines are the entry numbers of a book. A
// number found is the one typed, and every number the book holds is found
// at or before its first line.

#include "FuzzSupport.h"

#include "core/EntrySearch.h"
#include "support/JournalBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureFuzzApplication();
    const QStringList parts = FuzzText(data, size).split(QLatin1Char('\n'));
    BookBuilder builder(FuzzSampleBook());
    for (qsizetype i = 1; i < std::min<qsizetype>(parts.size(), 5); ++i)
        builder.entry(parts[i], 45000 + DateValue(i), {Dr(110, 1), Dr(120, 2), Cr(700, 3)});
    const Book book = builder.build();
    const QString typed = parts.value(0);
    if (const std::optional<std::int32_t> found = FindEntryNumber(book, typed)) {
        FuzzCheck(*found >= 0 && *found <= book.LastLine, "a line found is a journal line");
        FuzzCheck(book.LineId[std::size_t(*found)].equalsIgnoringCase(typed.left(LineIdLength).trimmed()),
                  "the line found carries the number typed");
    }
    (void)EntryNumberNotFoundMessage(typed);
    for (std::int32_t k = 0; k <= book.LastLine; ++k) {
        // The box drops every outer blank as it reads (tabs and form feeds
        // too), the book's numbers only their spaces: a number with another
        // outer blank cannot be typed as it stands.
        const QString number = book.LineId[std::size_t(k)].trimmed();
        if (number.isEmpty() || number != number.trimmed())
            continue;
        const std::optional<std::int32_t> found = FindEntryNumber(book, number);
        FuzzCheck(found && *found <= k, "a number the book holds is found at or before its line");
    }
    return 0;
}
