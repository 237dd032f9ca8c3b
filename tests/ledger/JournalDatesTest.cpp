#include "LedgerFixtures.h"

#include "ledger/AccountBalances.h"
#include "ledger/JournalDates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// A journal of `count` lines dated 100, with the dates given at their lines.
Book DatedBook(std::int32_t count, const std::vector<std::pair<std::int32_t, DateValue>>& dates)
{
    Book book = ChartBook({Folio(1)});
    book.resizeJournal(count - 1);
    for (EntryLine& line : book.Lines)
        line.LineDate = 100;
    for (const auto& [at, date] : dates)
        book.Lines[std::size_t(at)].LineDate = date;
    book.LastLine = count - 1;
    return book;
}

using DatesWalk = std::function<std::optional<JournalDateRange>(const Book&)>;

// The walks that find the journal's date range: its own, and the balances'
// walk asked for it, in both sub-account modes and whatever lines its
// dates take (the range is every line's, whatever the query counts).
std::vector<std::pair<const char*, DatesWalk>> DatesWalks()
{
    const auto balances = [](SubAccounts mode, std::optional<DateValue> from, std::optional<DateValue> to) {
        return [=](const Book& book) {
            BalanceQuery query{from, to, mode};
            query.journalDates = true;
            return AccountBalances(book, query).journalDates;
        };
    };
    return {
        {"JournalDates", JournalDates},
        {"balances, separate", balances(SubAccounts::Separate, std::nullopt, std::nullopt)},
        {"balances, rolled up", balances(SubAccounts::RolledUp, std::nullopt, std::nullopt)},
        {"balances up to day 60", balances(SubAccounts::RolledUp, std::nullopt, 60)},
        {"balances from day 200", balances(SubAccounts::Separate, 200, std::nullopt)},
    };
}

} // namespace

// Short journals are walked in one go, long ones in shares on several
// threads: the range is the same, wherever its ends lie, by whole days,
// an unreadable date as day 0, and of 0 and -0 the one met first.
TEST(JournalDates, TheLowestAndHighestWholeDayWhereverTheyLie)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::int32_t count;
        std::vector<std::pair<std::int32_t, DateValue>> dates;
        DateValue lowest, highest;
    } cases[] = {
        {"short", 5, {{3, 50.7}, {1, 900.2}}, 50, 900},
        {"long, the ends in later shares", 600'000, {{450'000, 50.7}, {300'000, 900.2}}, 50, 900},
        {"long, the ends on the first and last lines", 600'000, {{0, 40}, {599'999, 901}}, 40, 901},
        {"long, an unreadable date is day 0", 600'000, {{500'000, nan}}, 0, 100},
        {"beyond LastLine nothing counts", 600'000, {}, 100, 100},
    };
    for (const auto& [walkName, walk] : DatesWalks()) {
        SCOPED_TRACE(walkName);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            Book book = DatedBook(c.count, c.dates);
            if (std::string(c.what).starts_with("beyond")) {
                book.Lines.back().LineDate = 5;
                book.LastLine = c.count - 2;
            }
            const std::optional<JournalDateRange> range = walk(book);
            ASSERT_TRUE(range);
            EXPECT_EQ(range->lowest, c.lowest);
            EXPECT_EQ(range->highest, c.highest);
        }

        for (const std::int32_t count : {5, 600'000}) {
            SCOPED_TRACE(count);
            // -0.5 is day -0, met before a later line's day 0.
            const std::optional<JournalDateRange> range = walk(DatedBook(count, {{0, -0.5}, {count - 1, 0.0}}));
            ASSERT_TRUE(range);
            EXPECT_TRUE(std::signbit(range->lowest));
            EXPECT_EQ(range->highest, 100);
        }
        Book empty = ChartBook({Folio(1)});
        empty.LastLine = -1;
        EXPECT_FALSE(walk(empty));
    }
}
