#include "ledger/JournalDates.h"

#include "core/Book.h"

#include <algorithm>

std::optional<JournalDateRange> JournalDates(const Book& book)
{
    const std::int32_t count = std::min<std::int32_t>(book.LastLine + 1, std::int32_t(book.Lines.size()));
    if (count <= 0)
        return std::nullopt;
    const DateValue first = WholeDay(book.Lines[0].LineDate);
    JournalDateRange range{first, first};
    for (std::int32_t u = 1; u < count; ++u) {
        const DateValue date = WholeDay(book.Lines[std::size_t(u)].LineDate);
        range.lowest = std::min(range.lowest, date);
        range.highest = std::max(range.highest, date);
    }
    return range;
}
