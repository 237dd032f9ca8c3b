#include "ledger/JournalDates.h"

#include "core/Book.h"
#include "ledger/WalkShares.h"

#include <algorithm>
#include <vector>

std::optional<JournalDateRange> JournalDates(const Book& book)
{
    const std::int32_t count = std::min<std::int32_t>(book.LastLine + 1, std::int32_t(book.Lines.size()));
    if (count <= 0)
        return std::nullopt;
    // Each share folds its own lines from its first one; the shares' ranges
    // are then folded in their order, so that of equal days (0 and -0) the
    // first one met stays, as in one walk.
    const int shareCount = WalkShareCount(count);
    std::vector<JournalDateRange> shares(static_cast<std::size_t>(shareCount));
    const auto walk = [&](int k) {
        const std::int32_t first = WalkShareStart(count, shareCount, k);
        const std::int32_t end = WalkShareStart(count, shareCount, k + 1);
        const DateValue start = WholeDay(book.Lines[std::size_t(first)].LineDate);
        JournalDateRange range{start, start};
        for (std::int32_t u = first + 1; u < end; ++u) {
            const DateValue date = WholeDay(book.Lines[std::size_t(u)].LineDate);
            range.lowest = std::min(range.lowest, date);
            range.highest = std::max(range.highest, date);
        }
        shares[std::size_t(k)] = range;
    };
    RunWalkShares(shareCount, walk, [&] { walk(0); });
    JournalDateRange range = shares[0];
    for (std::size_t k = 1; k < shares.size(); ++k) {
        range.lowest = std::min(range.lowest, shares[k].lowest);
        range.highest = std::max(range.highest, shares[k].highest);
    }
    return range;
}
