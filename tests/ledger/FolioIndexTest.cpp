#include "LedgerFixtures.h"

#include "core/Lookups.h"
#include "ledger/FolioIndex.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

constexpr std::int64_t Big = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Small = std::numeric_limits<std::int64_t>::min();

// The first slot 0 .. AccountTop holding the folio exactly, within the
// arrays as the look-ups walk them; a blank slot (folio 0) is no account.
int scanFirstSlot(const Book& book, Currency folio)
{
    if (folio.isZero())
        return -1;
    const int inUse = std::min({int(book.AccountTop) + 1, book.chartSlots(), int(book.AccName.size())});
    for (int slot = 0; slot < inUse; ++slot) {
        if (book.AccFolio[std::size_t(slot)] == folio)
            return slot;
    }
    return -1;
}

// A chart of a few thousand slots: whole folios 10000 apart (multiples of
// the scale, the hardest keys for a poor hash), sub-accounts, and every
// seventh slot repeating an earlier folio.
Book largeChart()
{
    Book book;
    book.resizeChart(4999);
    for (int slot = 0; slot < 5000; ++slot) {
        std::int64_t raw = std::int64_t(slot) * 10000 * Currency::Scale;
        if (slot % 3 == 1)
            raw += 1000 * (slot % 9);
        if (slot % 7 == 6)
            raw = book.AccFolio[std::size_t(slot / 2)].raw();
        book.AccFolio[std::size_t(slot)] = Currency::fromRaw(raw);
    }
    return book;
}

struct ChartCase {
    const char* what;
    Book book;
};

std::vector<ChartCase> charts()
{
    std::vector<ChartCase> cases;
    cases.push_back({"no chart", Book{}});
    cases.push_back({"new book", ChartBook({Folio(1)})});
    cases.push_back({"duplicates, empty slots, sub-accounts and a negative folio",
                     ChartBook({Folio(1), Folio(0), Folio(110.1), Folio(110), Folio(0), Folio(110), Folio(-5),
                                Folio(110.1), Folio(120)})});
    cases.push_back({"extreme folios", ChartBook({Currency::fromRaw(Big), Currency::fromRaw(Small),
                                                  Currency::fromRaw(-1), Currency::fromRaw(1)})});
    Book stale = ChartBook({Folio(1), Folio(110), Folio(120)});
    stale.AccFolio[5] = Folio(900); // above AccountTop: not in use
    cases.push_back({"a stale slot above AccountTop", stale});
    Book overstated = ChartBook({Folio(1), Folio(110)});
    overstated.AccountTop = 100; // beyond the arrays
    cases.push_back({"AccountTop beyond the arrays", overstated});
    Book shortNames = ChartBook({Folio(1), Folio(110), Folio(120), Folio(130)});
    shortNames.AccName.resize(3); // the look-ups stop at the shortest array
    cases.push_back({"a name array shorter than the folios", shortNames});
    cases.push_back({"five thousand slots", largeChart()});
    return cases;
}

// Every folio of the chart's arrays, its neighbours, and folios no chart has.
std::set<std::int64_t> probes(const Book& book)
{
    std::set<std::int64_t> raws = {0, 1, -1, Big, Small, Folio(999).raw(), Folio(900).raw()};
    for (Currency folio : book.AccFolio) {
        raws.insert(folio.raw());
        if (folio.raw() != Big)
            raws.insert(folio.raw() + 1);
        if (folio.raw() != Small)
            raws.insert(folio.raw() - 1);
    }
    return raws;
}

} // namespace

TEST(FolioIndex, AgreesWithTheChartLookUpsOnEveryChart)
{
    for (const ChartCase& chart : charts()) {
        SCOPED_TRACE(chart.what);
        const FolioIndex index(chart.book);
        for (std::int64_t raw : probes(chart.book)) {
            const Currency folio = Currency::fromRaw(raw);
            SCOPED_TRACE(folio.toPlainText().toStdString());
            EXPECT_EQ(index.accountSlot(folio), AccountSlotByFolio(chart.book, folio));
            EXPECT_EQ(index.firstSlot(folio), scanFirstSlot(chart.book, folio));
        }
    }
}

TEST(FolioIndex, FindsTheFirstSlotOfRepeatedFoliosAndNeverABlankSlot)
{
    const Book book = ChartBook({Folio(1), Folio(0), Folio(110), Folio(0), Folio(110)});
    const FolioIndex index(book);
    EXPECT_EQ(index.slotCount(), 5);
    EXPECT_EQ(index.firstSlot(Folio(110)), 2);
    EXPECT_EQ(index.firstSlot(Folio(0)), -1);  // a line without an account is booked to no blank slot
    EXPECT_EQ(index.accountSlot(Folio(0)), -1); // never an account
    EXPECT_EQ(index.firstSlot(Folio(110.1)), -1);
}

TEST(FolioIndex, AnEmptyIndexFindsNothing)
{
    const FolioIndex index;
    EXPECT_EQ(index.slotCount(), 0);
    for (double folio : {0.0, 1.0, 110.0})
        EXPECT_EQ(index.firstSlot(Folio(folio)), -1);
}
