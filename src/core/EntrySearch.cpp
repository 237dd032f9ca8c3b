#include "core/EntrySearch.h"

#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace {

// The journal lines a walk may read: 0 .. LastLine, within both arrays.
std::size_t JournalLength(const Book& book)
{
    const std::size_t stated = book.LastLine < 0 ? 0 : std::size_t(book.LastLine) + 1;
    return std::min({stated, book.Lines.size(), book.LineId.size()});
}

} // namespace

std::optional<std::int32_t> FindEntryNumber(const Book& book, const QString& typed)
{
    const QString target = typed.left(LineIdLength).trimmed();
    if (target.isEmpty())
        return std::nullopt;
    const std::size_t length = JournalLength(book);
    // The lines of an entry mostly share their number's bytes: a line that
    // shares them with the line before, which did not match, does not either.
    const char* previous = nullptr;
    for (std::size_t k = 0; k < length; ++k) {
        const char* bytes = book.LineId[k].bytes();
        if (bytes == previous)
            continue;
        previous = bytes;
        if (book.LineId[k].equalsIgnoringCase(target))
            return std::int32_t(k);
    }
    return std::nullopt;
}

QString EntryNumberNotFoundMessage(const QString& typed)
{
    return LoadResString(StringId::EntryNumberNotFound).replace(QLatin1Char('?'), typed);
}

std::optional<std::int32_t> BalancePointLine(const Book& book)
{
    // Debits less credits of the lines before k, exact for any journal.
    __extension__ using Wide = __int128;
    Wide difference = 0;
    std::optional<std::int32_t> point;
    const std::size_t length = JournalLength(book);
    for (std::size_t k = 0; k < length; ++k) {
        if (difference == 0)
            point = std::int32_t(k);
        const EntryLine& line = book.Lines[k];
        if (line.LineKind == DebitLine)
            difference += line.LineAmount.raw();
        else if (line.LineKind == CreditLine)
            difference -= line.LineAmount.raw();
    }
    return point;
}
