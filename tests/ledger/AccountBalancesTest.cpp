/*
 * Checks the per-account debit and credit sums that AccountBalances takes from a journal, with
 * sub-accounts kept separate or rolled up into their control accounts. A small chart and journal
 * built here go both to AccountBalances and to referenceBalances, a plain scan that repeats the
 * rule line by line, and the two tables must agree. Hand-written sums pin the reference itself,
 * and they stand alone where the reference does not apply, as for folios outside the chart and
 * dates with a time of day. The later tests cover sums wider than 64 bits, progress reports, empty
 * books and a journal of 600,000 lines.
 */
#include "LedgerFixtures.h"

#include "core/Lookups.h"
#include "ledger/AccountBalances.h"
#include "ledger/StatementSection.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

namespace {

// Neither kind is a debit or a credit, so a line of either kind must add nothing, even when its
// folio is in the chart.
constexpr std::uint8_t NoKind = 0, OtherKind = 3;

// One journal line in short form, in the order the tables below write it: date, kind, folio,
// amount, reconciled mark. setJournal copies it into the book's own line type.
struct LedgerLine {
    DateValue date;
    std::uint8_t kind;
    Currency folio;
    // Goes in through Currency::fromRaw without scaling, so the sums expected below are in the
    // same raw units.
    std::int64_t amountRaw;
    // Has no say in the sums: the fixture's reconciled lines of 4 and 512 are counted like the
    // others.
    std::uint8_t reconciled = 0;
};

// Replaces the journal's lines from slot 0 on. Tests that want fewer lines in use than they give
// set LastLine afterwards, as fixtureBook does.
void setJournal(Book& book, std::initializer_list<LedgerLine> lines)
{
    // Takes the index of the last line, not a count: 13 lines give 12.
    book.resizeJournal(std::int32_t(lines.size()) - 1);
    std::size_t i = 0;
    for (const LedgerLine& given : lines) {
        EntryLine& line = book.Lines[i++];
        line.LineDate = given.date;
        line.LineKind = given.kind;
        line.LineFolio = given.folio;
        line.LineAmount = Currency::fromRaw(given.amountRaw);
        line.LineReconciled = given.reconciled;
    }
}

// Slots: 0 "1", 1 empty, 2 110.1 (a sub-account before its control
// account), 3 110, 4 110.2, 5 120, 6 110 again, 7 130.5 (no account 130),
// 8 -5. Amounts are powers of two, so every sum tells which lines it took.
Book fixtureBook()
{
    // Folio 110 stands in slots 3 and 6 so that the tests show the first slot taking every line
    // and the second staying at zero.
    Book book = ChartBook({Folio(1), Folio(0), Folio(110.1), Folio(110), Folio(110.2), Folio(120), Folio(110),
                           Folio(130.5), Folio(-5)});
    // The amounts 64 and 128 belong to the two kinds that do not count, and 16, 32 and 1024 to
    // folios with no slot. Any of these bits in a slot's sum names the line that was wrongly
    // booked.
    setJournal(book, {
                         {100, DebitLine, Folio(110), 1},
                         {100, CreditLine, Folio(120), 2},
                         {101, DebitLine, Folio(110.1), 4, 1},
                         {101, CreditLine, Folio(110.2), 8},
                         {102, DebitLine, Folio(0), 16},
                         {102, CreditLine, Folio(999), 32},
                         {102, NoKind, Folio(110), 64},
                         {103, OtherKind, Folio(120), 128},
                         {103, DebitLine, Folio(130.5), 256},
                         {103, CreditLine, Folio(120), 512, 1},
                         {104, DebitLine, Folio(-5.5), 1024},
                         {104, CreditLine, Folio(-5), 2048},
                         {105, DebitLine, Folio(110), 4096}, // past LastLine
                     });
    // The thirteenth line stays stored but out of use, so 4096 must never appear in a sum.
    book.LastLine = 11;
    return book;
}

// The first slot of a folio by a scan of the chart; -1 when none.
int scanChart(const Book& book, Currency folio)
{
    // Without this, folio 0 would match the empty slot 1 and the line of 16 would be booked there.
    if (folio.isZero())
        return -1; // a blank slot is no account
    // AccountTop is the index of the last slot, hence the inclusive bound.
    for (int slot = 0; slot <= book.AccountTop; ++slot) {
        if (book.AccFolio[std::size_t(slot)] == folio)
            return slot;
    }
    return -1;
}

// Line by line, scanning the chart for each: the rule the statements state.
// Rolled up, a line goes to its control account's slot, or to its own when
// the chart has no control account for it or it is drawn in another
// section of the statements (a folio outside the chart in Other).
std::vector<AccountTotals> referenceBalances(const Book& book, const BalanceQuery& query)
{
    // One entry per chart slot, empty and repeated slots included, so that the result compares
    // index by index with perSlot.
    std::vector<AccountTotals> sums(std::size_t(book.AccountTop) + 1);
    for (std::int32_t i = 0; i <= book.LastLine; ++i) {
        const EntryLine& line = book.Lines[std::size_t(i)];
        if (line.LineKind != DebitLine && line.LineKind != CreditLine)
            continue;
        // Both bounds are inclusive and an absent one leaves its side open. The line's date is
        // compared as it stands, time of day included, so this reference fits only journals whose
        // lines carry whole dates.
        if ((query.from && line.LineDate < *query.from) || (query.to && line.LineDate > *query.to))
            continue;
        int slot = scanChart(book, line.LineFolio);
        if (query.subAccounts == SubAccounts::RolledUp) {
            // For 110.1 this looks up 110 and finds slot 3. A folio that is already whole finds
            // its own slot again, so rolling up leaves it where it was.
            const int control = scanChart(book, TruncateCurrency(line.LineFolio, 0));
            // A folio outside the chart stands in the Other section.
            const auto section = [&](int s) {
                return s >= 0 ? SectionOfType(book.AccType[std::size_t(s)]) : StatementSection::Other;
            };
            // The folio's own slot may be -1 here: a folio outside the chart still moves into its
            // control account when that account is drawn in Other.
            if (control >= 0 && section(slot) == section(control))
                slot = control;
        }
        // A line still without a slot is dropped, so this reference says nothing about the table's
        // unknown list; that is checked by hand-written values.
        if (slot >= 0)
            (line.LineKind == DebitLine ? sums[std::size_t(slot)].debit : sums[std::size_t(slot)].credit) +=
                line.LineAmount.raw();
    }
    return sums;
}

std::vector<AccountTotals> totals(std::initializer_list<std::pair<std::int64_t, std::int64_t>> sides)
{
    std::vector<AccountTotals> out;
    for (auto [debit, credit] : sides)
        out.push_back({debit, credit});
    return out;
}

} // namespace

// Each expected table lists slots 0 to 8 as debit and credit. Slot 5, for example, gets 2 + 512 =
// 514 over all dates, but only 512 from 101 to 103, since the 2 is dated 100. Rolled up, slot 3
// gets 1 + 4 = 5 in debit and the 8 of 110.2 in credit.
TEST(AccountBalances, BooksEachLineToTheFirstSlotOfItsKey)
{
    const Book book = fixtureBook();
    struct Case {
        const char* what;
        BalanceQuery query;
        std::vector<AccountTotals> expected;
    };
    const Case cases[] = {
        {"separate, every date",
         {{}, {}, SubAccounts::Separate},
         totals({{0, 0}, {0, 0}, {4, 0}, {1, 0}, {0, 8}, {0, 514}, {0, 0}, {256, 0}, {0, 2048}})},
        {"rolled up: 110.1 and 110.2 into 110, 130.5 (no account 130) on its own, nothing for -5.5",
         {{}, {}, SubAccounts::RolledUp},
         totals({{0, 0}, {0, 0}, {0, 0}, {5, 8}, {0, 0}, {0, 514}, {0, 0}, {256, 0}, {0, 2048}})},
        {"separate, 101 to 103",
         {101, 103, SubAccounts::Separate},
         totals({{0, 0}, {0, 0}, {4, 0}, {0, 0}, {0, 8}, {0, 512}, {0, 0}, {256, 0}, {0, 0}})},
        {"rolled up, up to 100",
         {{}, 100, SubAccounts::RolledUp},
         totals({{0, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 2}, {0, 0}, {0, 0}, {0, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AccountBalanceTable table = AccountBalances(book, c.query);
        EXPECT_EQ(table.perSlot, c.expected);
        // Holds the reference to the same hand-written table, which lets the other tests lean on
        // it.
        EXPECT_EQ(table.perSlot, referenceBalances(book, c.query));
    }
}

TEST(AccountBalances, AgreesWithTheReferenceAtTheEdgesOfTheDateRange)
{
    const Book book = fixtureBook();
    using Date = std::optional<DateValue>;
    // Besides open and one-day ranges, these hold a reversed one (103 to 101) and ranges with no
    // line in use (99, and from 105, whose only line is past LastLine). A bound with a fraction is
    // not cut to its day: from 100.5 must leave out the lines dated 100.
    const std::pair<Date, Date> ranges[] = {
        {{}, {}},   {101, {}},  {{}, 103}, {101, 103}, {102, 102}, {100, 104},
        {104, 104}, {103, 101}, {99, 99},  {105, {}},  {{}, 99.5}, {100.5, 101},
    };
    for (SubAccounts mode : {SubAccounts::Separate, SubAccounts::RolledUp}) {
        for (const auto& [from, to] : ranges) {
            SCOPED_TRACE(testing::Message() << "from " << from.value_or(-1) << " to " << to.value_or(-1) << " mode "
                                            << int(mode));
            const BalanceQuery query{from, to, mode};
            EXPECT_EQ(AccountBalances(book, query).perSlot, referenceBalances(book, query));
        }
    }
}

// atFolio has to look where the lines were booked: in the folio's own slot when separate, and by
// the same roll-up rule when rolled up. A folio with no slot gives zeros, even 999, which does
// have a line in the journal.
TEST(AccountBalances, FindsTheTotalsOfAFolioAsItsLinesAreBooked)
{
    const Book book = fixtureBook();
    const AccountBalanceTable separate = AccountBalances(book, {{}, {}, SubAccounts::Separate});
    EXPECT_EQ(separate.atFolio(Folio(110.1)), (AccountTotals{4, 0}));
    EXPECT_EQ(separate.atFolio(Folio(110)), (AccountTotals{1, 0}));
    EXPECT_EQ(separate.atFolio(Folio(999)), AccountTotals{});

    const AccountBalanceTable rolled = AccountBalances(book, {{}, {}, SubAccounts::RolledUp});
    EXPECT_EQ(rolled.atFolio(Folio(110.1)), (AccountTotals{5, 8})); // a sub-account's lines sit in 110's slot
    EXPECT_EQ(rolled.atFolio(Folio(110)), (AccountTotals{5, 8}));
    EXPECT_EQ(rolled.atFolio(Folio(130.5)), (AccountTotals{256, 0})); // no account 130: its own slot
    // The lowest raw value has a whole part that does not fit the type, so looking for its control
    // account must still end in zeros.
    EXPECT_EQ(rolled.atFolio(Currency::fromRaw(std::numeric_limits<std::int64_t>::min())), AccountTotals{});

    // 110.2 typed as revenue under the asset 110: rolled up, it keeps its own slot.
    Book across = book;
    // Slot 4 is 110.2. Its credit of 8 now stays out of 110, whose slot keeps only the debits 1 +
    // 4 = 5.
    across.AccType[4] = std::uint8_t(AccountType::Revenue);
    const AccountBalanceTable acrossRolled = AccountBalances(across, {{}, {}, SubAccounts::RolledUp});
    EXPECT_EQ(acrossRolled.atFolio(Folio(110.2)), (AccountTotals{0, 8}));
    EXPECT_EQ(acrossRolled.atFolio(Folio(110.1)), (AccountTotals{5, 0}));
    EXPECT_EQ(acrossRolled.perSlot, referenceBalances(across, {{}, {}, SubAccounts::RolledUp}));
}

// Rolled up, a sub-account's lines go into its control account's slot only
// when both are drawn in one section of the statements; otherwise the
// sub-account keeps its own slot (a sub-folio outside the chart, drawn in
// Other, keeps none), so that no figure moves from one section to another.
TEST(AccountBalances, RollsASubAccountUpOnlyWithinTheSectionOfItsControl)
{
    using T = AccountType;
    // The type pairs show which types share a section: current assets and current liabilities do,
    // while non-current assets and non-current liabilities do not.
    const struct {
        const char* name;
        T control;
        std::optional<T> sub; // none: 110.7 is not in the chart
        bool rolled;
    } cases[] = {
        {"current asset under current asset", T::CurrentAsset, T::CurrentAsset, true},
        {"current liability under current asset (one section, drawn by sign)", T::CurrentAsset, T::CurrentLiability,
         true},
        {"non-current asset under current asset", T::CurrentAsset, T::NonCurrentAsset, false},
        {"non-current liability under non-current asset", T::NonCurrentAsset, T::NonCurrentLiability, false},
        {"capital under current asset", T::CurrentAsset, T::CapitalEquity, false},
        {"capital under capital", T::CapitalEquity, T::CapitalEquity, true},
        {"other under current liability", T::CurrentLiability, T::Other, false},
        {"revenue under expense", T::Expense, T::Revenue, false},
        {"cost of goods sold under expense", T::Expense, T::CostOfGoodsSold, false},
        {"expense under expense", T::Expense, T::Expense, true},
        {"revenue under current asset", T::CurrentAsset, T::Revenue, false},
        {"a sub-folio outside the chart under current asset", T::CurrentAsset, std::nullopt, false},
        {"a sub-folio outside the chart under other", T::Other, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Book book = ChartBook({Folio(110), Folio(110.7), Folio(120)});
        book.AccType[0] = std::uint8_t(c.control);
        // Without a sub type, slot 1 is given another folio, so that 110.7 has a journal line but
        // no slot. No line is booked to 120.5.
        if (c.sub)
            book.AccType[1] = std::uint8_t(*c.sub);
        else
            book.AccFolio[1] = Folio(120.5);
        setJournal(book, {{100, DebitLine, Folio(110), 1}, {100, DebitLine, Folio(110.7), 2},
                          {100, CreditLine, Folio(120), 3}});
        const AccountBalanceTable rolled = AccountBalances(book, {{}, {}, SubAccounts::RolledUp});
        EXPECT_EQ(rolled.atFolio(Folio(110)), (AccountTotals{c.rolled ? 3 : 1, 0}));
        // Rolled up, both folios read the shared sum 1 + 2 = 3. Otherwise 110.7 reads its own 2,
        // or 0 when it has no slot to hold it.
        EXPECT_EQ(rolled.atFolio(Folio(110.7)), (AccountTotals{c.rolled ? 3 : c.sub ? 2 : 0, 0}));
        EXPECT_EQ(rolled.perSlot, referenceBalances(book, {{}, {}, SubAccounts::RolledUp}));
        // A folio outside the chart that was rolled into its control account counts as booked and
        // must not be listed as unknown as well.
        const bool outside = !c.rolled && !c.sub;
        EXPECT_EQ(rolled.unknown.size(), outside ? 1u : 0u);
    }
}

// The unknown list is in ascending order of folio, not in journal order: -5.5 comes first although
// its line is the last of the three. The date range applies here too, so from 101 to 103 the line
// of -5.5, dated 104, drops out.
TEST(AccountBalances, CountsTheLinesOfFoliosOutsideTheChartApart)
{
    const Book book = fixtureBook();
    using Unknown = std::vector<UnknownFolioTotals>;
    // 999 and -5.5 are in no slot (nor is -6, the whole part of -5.5); folio 0
    // is no account, though the chart has an empty slot.
    const Unknown expected{{Folio(-5.5), {1024, 0}}, {Folio(0), {16, 0}}, {Folio(999), {0, 32}}};
    EXPECT_EQ(AccountBalances(book, {{}, {}, SubAccounts::Separate}).unknown, expected);
    EXPECT_EQ(AccountBalances(book, {{}, {}, SubAccounts::RolledUp}).unknown, expected);
    EXPECT_EQ(AccountBalances(book, {101, 103, SubAccounts::Separate}).unknown,
              (Unknown{{Folio(0), {16, 0}}, {Folio(999), {0, 32}}}));

    // Folio 0 must be listed the same way when the chart has no empty slot at all.
    Book noEmptySlot = ChartBook({Folio(1), Folio(110)});
    setJournal(noEmptySlot, {{1, DebitLine, Folio(0), 7}, {1, CreditLine, Folio(110), 7}});
    EXPECT_EQ(AccountBalances(noEmptySlot, {}).unknown, (Unknown{{Folio(0), {7, 0}}}));
}

// The expected sums are written out because the reference compares dates with their time and would
// leave 100.75 out of a range ending at 100.
TEST(AccountBalances, TakesALineDatedWithATimeOfDayByItsWholeDay)
{
    Book book = ChartBook({Folio(1), Folio(110)});
    setJournal(book, {{100.75, DebitLine, Folio(110), 1}, {101.25, DebitLine, Folio(110), 2},
                      {-1.5, DebitLine, Folio(110), 4}}); // -1.5: 29 December 1899 at noon
    // The amounts 1, 2 and 4 tell the lines apart: up to 100 takes 1 + 4 = 5, and from 100 on
    // takes 1 + 2 = 3. A negative date loses its fraction towards zero, so -1.5 belongs to day -1;
    // rounding down would put it on -2 and fail the range -1 to -1.
    const struct {
        std::optional<DateValue> from, to;
        std::int64_t debit;
    } cases[] = {{100, 100, 1}, {{}, 100, 5}, {101, 101, 2}, {100, {}, 3}, {-1, -1, 4}, {-1, 0, 4}, {102, {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.value_or(-99) << " to " << c.to.value_or(-99));
        EXPECT_EQ(AccountBalances(book, {c.from, c.to, SubAccounts::Separate}).perSlot[1], (AccountTotals{c.debit, 0}));
    }
}

// Three times Max and twice Min each overflow a 64-bit sum, and the balance, debit less credit,
// goes further still. The last line's folio has no slot, so a fourth Max in the debit would mean
// it was booked to 110.
TEST(AccountBalances, SumsBeyondTheRangeOfSixtyFourBits)
{
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    Book book = ChartBook({Folio(1), Folio(110)});
    setJournal(book, {
                         {1, DebitLine, Folio(110), Max},
                         {1, DebitLine, Folio(110), Max},
                         {1, DebitLine, Folio(110), Max},
                         {1, CreditLine, Folio(110), Min},
                         {1, CreditLine, Folio(110), Min},
                         {1, DebitLine, Currency::fromRaw(Min), Max}, // its whole part is out of range
                     });
    for (SubAccounts mode : {SubAccounts::Separate, SubAccounts::RolledUp}) {
        const AccountBalanceTable table = AccountBalances(book, {{}, {}, mode});
        // Widened before multiplying, since the product would already overflow in 64 bits.
        const AccountTotals expected{__int128(Max) * 3, __int128(Min) * 2};
        EXPECT_EQ(table.perSlot[1], expected);
        EXPECT_EQ(table.perSlot[1].balance(), __int128(Max) * 3 - __int128(Min) * 2);
    }
}

TEST(AccountBalances, ReportsProgressEveryStepWithoutChangingTheSums)
{
    const Book book = fixtureBook(); // 12 lines in use
    const BalanceQuery query{{}, {}, SubAccounts::RolledUp};
    const std::vector<AccountTotals> expected = referenceBalances(book, query);
    struct Case {
        std::int32_t step;
        std::vector<std::int32_t> reports;
    };
    // A step of zero or less reports nothing, and so does one longer than the journal. There is no
    // closing report: step 5 ends at 10, and 12 is reported only when the step divides it.
    const Case cases[] = {
        {0, {}}, {-4, {}}, {5, {5, 10}}, {4, {4, 8, 12}}, {12, {12}}, {13, {}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        std::vector<std::int32_t> reports;
        const BalanceProgress progress{c.step, [&](std::int32_t walked, std::int32_t total) {
                                           // The total is the number of lines in use, not the 13
                                           // stored, and includes lines whose kind or folio adds
                                           // nothing to a slot.
                                           EXPECT_EQ(total, 12);
                                           reports.push_back(walked);
                                       }};
        EXPECT_EQ(AccountBalances(book, query, progress).perSlot, expected);
        EXPECT_EQ(reports, c.reports);
    }
}

TEST(AccountBalances, AnEmptyJournalOrChartGivesZeros)
{
    Book noJournal = ChartBook({Folio(1), Folio(110)});
    // LastLine is an index, so -1 means no lines; the table still has one zero entry for each slot
    // of the chart.
    noJournal.LastLine = -1;
    EXPECT_EQ(AccountBalances(noJournal, {}).perSlot, totals({{0, 0}, {0, 0}}));

    Book noChart;
    setJournal(noChart, {{1, DebitLine, Folio(110), 5}});
    // With no slots there is nothing to index, even though the journal has a line.
    EXPECT_TRUE(AccountBalances(noChart, {}).perSlot.empty());
}

// A journal long enough to be walked in shares on several threads: the
// sums, the lines outside the chart and the progress steps are those of the
// same lines walked one by one.
TEST(AccountBalances, ALongJournalWalkedInSharesGivesTheSameSumsAndSteps)
{
    const Book fixture = fixtureBook();
    constexpr std::int32_t Copies = 50'000; // 600,000 lines
    Book book = fixture;
    book.resizeJournal(12 * Copies - 1);
    // Repeats only the fixture's 12 lines in use; the modulo never reaches the thirteenth.
    for (std::int32_t i = 0; i < 12 * Copies; ++i)
        book.Lines[std::size_t(i)] = fixture.Lines[std::size_t(i % 12)];
    // This leaves 599,999 lines in use, one short of a sixth report at 600,000. The line left out
    // is the credit of 2048 to folio -5, which is in the chart, so the unknown folios still appear
    // in full in every copy.
    book.LastLine = 12 * Copies - 2; // the last copy's last line stays out
    for (SubAccounts mode : {SubAccounts::Separate, SubAccounts::RolledUp}) {
        for (const BalanceQuery query : {BalanceQuery{{}, {}, mode}, BalanceQuery{101, 103, mode}}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " from " << query.from.value_or(-1));
            std::vector<std::int32_t> reports;
            const BalanceProgress progress{100'000, [&](std::int32_t walked, std::int32_t total) {
                                               EXPECT_EQ(total, 12 * Copies - 1);
                                               // Appends without a lock and the order is compared
                                               // below, so the reports must come one at a time and
                                               // in ascending order, however the walk is shared
                                               // out.
                                               reports.push_back(walked);
                                           }};
            const AccountBalanceTable table = AccountBalances(book, query, progress);
            EXPECT_EQ(table.perSlot, referenceBalances(book, query));
            // The same five steps are expected with and without a date range, because lines
            // outside the range still count as walked.
            EXPECT_EQ(reports, (std::vector<std::int32_t>{100'000, 200'000, 300'000, 400'000, 500'000}));
            const std::vector<UnknownFolioTotals> once = AccountBalances(fixture, query).unknown;
            ASSERT_EQ(table.unknown.size(), once.size());
            for (std::size_t k = 0; k < once.size(); ++k) {
                EXPECT_EQ(table.unknown[k].folio, once[k].folio);
                // Each copy adds the same amount, so -5.5, for example, comes to 1024 * 50,000 =
                // 51,200,000 over all dates.
                EXPECT_EQ(table.unknown[k].totals.debit, once[k].totals.debit * Copies);
                EXPECT_EQ(table.unknown[k].totals.credit, once[k].totals.credit * Copies);
            }
        }
    }
}
