/*
 * Builds T-accounts from small journals and compares both sides row by row by text, amount and
 * journal line. The fixture's tests append entries to a chart book, build a ledger whose array
 * shape is checked on the way, and compare its sides. Journal lines count from 0 in the order they
 * are appended, so the expected line numbers depend on that order. Two tests stand apart: one puts
 * three ledgers over two accounts of one name, the other runs the sort by itself.
 */
#include "ledger/JournalSelection.h"
#include "ledger/RunningBalanceLedger.h"
#include "ledger/TAccountLedger.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

Currency Money(double value)
{
    return Currency::fromDouble(value);
}

// The line is the account's own journal line, not the contra line, so a line split over two contra
// accounts gives two rows with one number. A balance brought forward or carried down holds 0,
// which is also the number of the first journal line.
struct SideRow {
    QString text;
    double amount;
    std::int32_t line;
};

// The side's rows 0 .. Count - 1 as (text, amount, line).
std::vector<SideRow> RowsOf(const TAccountSide& side)
{
    std::vector<SideRow> rows;
    for (std::int32_t i = 0; i < side.Count; ++i)
        rows.push_back({side.Texts[std::size_t(i)], side.Amounts[std::size_t(i)].toDouble(), side.Lines[std::size_t(i)]});
    return rows;
}

void ExpectRows(const TAccountSide& side, const std::vector<SideRow>& expected)
{
    const std::vector<SideRow> rows = RowsOf(side);
    // Leaves this function on a length mismatch, so the loop can't read past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].text, expected[i].text);
        EXPECT_DOUBLE_EQ(rows[i].amount, expected[i].amount);
        EXPECT_EQ(rows[i].line, expected[i].line);
    }
}

// The side arrays' shape: rows before c/d + 1 cells on both sides.
void ExpectShape(const TAccountLedger& t)
{
    for (const TAccountSide* side : {&t.Debit, &t.Credit}) {
        // True for the side holding the carried-down row. Its Count already includes that row, so
        // it has Count cells, while the other side has one spare. Debit rows of 60 and 40 against
        // a carried-down 100 make 3 debit cells and 1 credit cell.
        const bool cd = (side == &t.Debit) == (t.carriedDownSide == TAccountSideKind::Debit) &&
                        t.carriedDownSide != TAccountSideKind::None;
        const std::size_t cells = std::size_t(side->Count) + (cd ? 0 : 1);
        EXPECT_EQ(side->Dates.size(), cells);
        EXPECT_EQ(side->Texts.size(), cells);
        EXPECT_EQ(side->Amounts.size(), cells);
        EXPECT_EQ(side->Lines.size(), cells);
    }
    EXPECT_EQ(t.MaxRows, std::max(t.Debit.Count, t.Credit.Count));
}

const QString Bf = QStringLiteral("Balance b/f");
const QString Cd = QStringLiteral("Balance c/d");
// Fills row 0 of a side with nothing brought forward when the other side has an amount, so the
// entries of both sides start at row 1.
const QString Blank = QStringLiteral("   ");

// GoogleTest makes a new fixture for each test, so no entries carry over. By default build covers
// January, keeps reconciled lines and names contra sub-accounts by their main account.
class TAccountBuild : public ::testing::Test {
protected:
    TAccountLedger build(const QString& account, double start = Jan(1), double end = Jan(31), bool audit = false,
                         bool unmasked = false)
    {
        TAccountLedger t = BuildTAccount(book, {account, start, end, audit, unmasked});
        ExpectShape(t);
        return t;
    }
    Book book = LedgerChartBook();
};

} // namespace

TEST_F(TAccountBuild, ThePartsExamples)
{
    AppendEntry(book, "1", {{DebitLine, 110, 100}, {CreditLine, 400, 60}, {CreditLine, 500, 40}}, "_", Jan(2));
    AppendEntry(book, "2", {{DebitLine, 610, 60}, {DebitLine, 620, 40}, {CreditLine, 630, 100}}, "_", Jan(3));

    TAccountLedger cash = build("Cash");
    ExpectRows(cash.Debit, {{"Sales", 60, 0}, {"Tax", 40, 0}});
    ExpectRows(cash.Credit, {{Cd, 100, 0}});
    EXPECT_EQ(cash.shownTotal(), Money(100));

    ExpectRows(build("Sales").Credit, {{"Cash", 60, 1}});
    ExpectRows(build("Tax").Credit, {{"Cash", 40, 2}});
    ExpectRows(build("C").Credit, {{"A", 60, 5}, {"B", 40, 5}});
    TAccountLedger a = build("A");
    ExpectRows(a.Debit, {{"C", 60, 3}});
    EXPECT_EQ(a.Debit.Dates[0], Jan(3));
}

TEST_F(TAccountBuild, BroughtForwardCarriedDownAndEqualTotals)
{
    AppendEntry(book, "1", {{DebitLine, 110, 70}, {CreditLine, 400, 70}}, "_", Jan(1));
    AppendEntry(book, "2", {{DebitLine, 400, 20}, {CreditLine, 110, 20}}, "_", Jan(2));
    AppendEntry(book, "3", {{DebitLine, 110, 5}, {CreditLine, 120, 5}}, "_", Jan(10));
    AppendEntry(book, "4", {{DebitLine, 120, 55}, {CreditLine, 110, 55}}, "_", Jan(11));

    // Each side brings forward its own sum, not the net balance: before 5 January Cash has 70 of
    // debits and 20 of credits, and both show. With each start below both sides reach 75, as 70 +
    // 5 and 20 + 55, so nothing is carried down.
    const struct {
        const char* name;
        double start;
        std::vector<SideRow> debit;
        std::vector<SideRow> credit;
        double total;
    } cases[] = {
        // Starting after the first line: both sides get row 0.
        {"b/f on both sides", Jan(5),
         {{Bf, 70, 0}, {"Bank", 5, 4}}, {{Bf, 20, 0}, {"Bank", 55, 7}}, 75},
        // Equal totals: no c/d row.
        {"equal totals", Jan(1), {{"Sales", 70, 0}, {"Bank", 5, 4}}, {{"Sales", 20, 3}, {"Bank", 55, 7}}, 75},
        // A side whose earlier lines add up to 0 reads "   ".
        {"zero b/f", Jan(2), {{Bf, 70, 0}, {"Bank", 5, 4}}, {{Blank, 0, 0}, {"Sales", 20, 3}, {"Bank", 55, 7}}, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccountLedger t = build("Cash", c.start);
        ExpectRows(t.Debit, c.debit);
        ExpectRows(t.Credit, c.credit);
        EXPECT_EQ(t.shownTotal(), Money(c.total));
        EXPECT_EQ(t.carriedDownSide, TAccountSideKind::None);
    }

    TAccountLedger late = build("Cash", Jan(3));
    ExpectRows(late.Debit, {{Bf, 70, 0}, {"Bank", 5, 4}});
    ExpectRows(late.Credit, {{Bf, 20, 0}, {"Bank", 55, 7}});
    // The brought-forward row takes the start date, not the date of the lines it sums up.
    EXPECT_EQ(late.Debit.Dates[0], Jan(3));

    TAccountLedger bank = build("Bank");
    ExpectRows(bank.Debit, {{"Cash", 55, 6}});
    ExpectRows(bank.Credit, {{"Cash", 5, 5}, {Cd, 50, 0}});
    EXPECT_EQ(bank.carriedDown, Money(50));
    EXPECT_EQ(bank.Credit.Dates[1], 0);
    EXPECT_EQ(bank.shownTotal(), Money(55));
}

TEST_F(TAccountBuild, EmptyRangeSwappedDatesAndUnknownAccounts)
{
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 999, 10}}, "_", Jan(5));

    TAccountLedger empty = build("Cash", Jan(6), Jan(9)); // nothing in range, b/f from line 0
    ExpectRows(empty.Debit, {{Bf, 10, 0}});
    ExpectRows(empty.Credit, {{Blank, 0, 0}, {Cd, 10, 0}});

    // With no line before the start either, neither side gets a row 0, and the carried-down row is
    // left out too.
    TAccountLedger none = build("Cash", Jan(1), Jan(2)); // before every line: an empty T
    EXPECT_EQ(none.MaxRows, 0);
    EXPECT_EQ(none.shownTotal(), Money(0));
    EXPECT_FALSE(none.hasBroughtForward);

    TAccountLedger swapped = build("Cash", Jan(31), Jan(1));
    EXPECT_EQ(swapped.LedgerStartDate, Jan(1));
    EXPECT_EQ(swapped.LedgerEndDate, Jan(31));
    ExpectRows(swapped.Debit, {{"Not in the chart: 999", 10, 0}}); // named as the statements name it

    TAccountLedger unknown = build("Nobody");
    EXPECT_EQ(unknown.LedgerAccount, Money(0));
    EXPECT_EQ(unknown.MaxRows, 0);
}

// An old file may hold two accounts of one name: each ledger shows the
// lines of the account chosen by its folio, never the first of that name.
TEST(LedgersOfTwoAccountsOfOneName, EachShowsItsOwnLines)
{
    Book book = BookBuilder()
                    .account(110, "Cash")
                    .account(120, "Cash")
                    .account(400, "Sales", AccountType::Revenue)
                    .entry("1", Jan(2), {Dr(110, 10), Cr(400, 10)})
                    .entry("2", Jan(3), {Dr(120, 25), Cr(400, 25)})
                    .build();
    // Without a folio the name decides and the first account wins. A folio in the chart picks its
    // own account, and 999, which no account has, falls back to the name and gives 10 again.
    const struct {
        std::optional<Currency> folio;
        double expected;
    } cases[] = {{std::nullopt, 10}, {Money(110), 10}, {Money(120), 25}, {Money(999), 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folio ? c.folio->toPlainText().toStdString() : "by name");
        TAccountQuery tQuery{QStringLiteral("Cash"), Jan(1), Jan(31)};
        tQuery.folio = c.folio;
        EXPECT_EQ(BuildTAccount(book, tQuery).Debit.Total, Money(c.expected));
        RunningBalanceQuery runningQuery{QStringLiteral("Cash"), Jan(1), Jan(31)};
        runningQuery.folio = c.folio;
        const RunningBalanceLedger running = BuildRunningBalance(book, runningQuery);
        ASSERT_EQ(running.rows.RowCount, 1);
        EXPECT_EQ(running.rows.RowBalance[0], Money(c.expected));
        JournalQuery journalQuery;
        journalQuery.accountText = QStringLiteral("Cash");
        journalQuery.start = Jan(1);
        journalQuery.end = Jan(31);
        journalQuery.folio = c.folio;
        const JournalSelection journal = SelectJournal(book, journalQuery);
        EXPECT_EQ(journal.ChosenFolio, Money(c.expected == 10 ? 110 : 120));
    }
}

TEST_F(TAccountBuild, AuditLeavesOutReconciledLinesOfTheAccount)
{
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(1));
    AppendEntry(book, "2", {{DebitLine, 110, 20}, {CreditLine, 400, 20}}, "_", Jan(5));
    AppendEntry(book, "3", {{DebitLine, 110, 30}, {CreditLine, 400, 30}}, "_", Jan(6));
    book.Lines[0].LineReconciled = 1; // before the start: no b/f amount either
    book.Lines[2].LineReconciled = 1;
    book.Lines[5].LineReconciled = 1; // a reconciled contra line still shows

    TAccountLedger all = build("Cash", Jan(2));
    ExpectRows(all.Debit, {{Bf, 10, 0}, {"Sales", 20, 2}, {"Sales", 30, 4}});
    // With its one earlier line reconciled, nothing is brought forward on
    // either side: no empty row stands above the entries.
    TAccountLedger audit = build("Cash", Jan(2), Jan(31), true);
    ExpectRows(audit.Debit, {{"Sales", 30, 4}});
    EXPECT_FALSE(audit.hasBroughtForward);
    EXPECT_EQ(audit.shownTotal(), Money(30));
}

TEST_F(TAccountBuild, SubAccountsRollUpAndShowMaskedOrUnmasked)
{
    // Cash gathers the lines of its sub-account 110.1 as well, whereas a sub-account's ledger
    // holds its own lines alone. Unmasking changes the contra names and not the rows: 400.2 reads
    // Sales when masked and Online sales when not.
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400.2, 10}}, "_", Jan(2));
    AppendEntry(book, "2", {{DebitLine, 110.1, 5}, {CreditLine, 400, 5}}, "_", Jan(3));

    ExpectRows(build("Cash").Debit, {{"Sales", 10, 0}, {"Sales", 5, 2}});
    ExpectRows(build("Cash", Jan(1), Jan(31), false, true).Debit, {{"Online sales", 10, 0}, {"Sales", 5, 2}});
    ExpectRows(build("Petty cash").Debit, {{"Sales", 5, 2}});
    ExpectRows(build("Online sales").Credit, {{"Cash", 10, 1}});
    ExpectRows(build("Sales").Credit, {{"Cash", 10, 1}, {"Cash", 5, 3}}); // 110.1 under its main account
    ExpectRows(build("Sales", Jan(1), Jan(31), false, true).Credit, {{"Cash", 10, 1}, {"Petty cash", 5, 3}});
}

TEST_F(TAccountBuild, AmountsOfEveryRowAddUpWhateverTheSigns)
{
    // The contra amounts 10 and -10 sum to 0, so no share of that sum can be formed; by size each
    // weighs 10 of 20 and gets 25. Negative debits stay on the debit side, whose total is 25 + 25
    // - 30 + 7 = 27.
    AppendEntry(book, "1", {{DebitLine, 110, 50}, {CreditLine, 400, 10}, {CreditLine, 500, -10}}, "_", Jan(2));
    AppendEntry(book, "2", {{DebitLine, 110, -30}, {CreditLine, 400, -30}}, "_", Jan(3));
    AppendEntry(book, "3", {{DebitLine, 110, 7}, {CreditLine, 400, 7}}, "_", Jan(4));

    TAccountLedger cash = build("Cash");
    // Contra lines adding up to 0 share the line's 50 by their sizes.
    ExpectRows(cash.Debit, {{"Sales", 25, 0}, {"Tax", 25, 0}, {"Sales", -30, 3}, {"Sales", 7, 5}});
    EXPECT_EQ(cash.stop, TAccountStop::None);
    EXPECT_EQ(cash.Debit.Total, Money(27));
    // The credit side has no rows of its own; it takes the c/d row.
    ExpectRows(cash.Credit, {{Cd, 27, 0}});
    EXPECT_EQ(cash.carriedDownSide, TAccountSideKind::Credit);
    EXPECT_EQ(cash.carriedDown, Money(27));
    EXPECT_EQ(cash.shownTotal(), Money(27));
}

TEST_F(TAccountBuild, BroughtForwardWhenOnlyALaterLineIsDatedBeforeTheStart)
{
    // The line dated before the start comes second in the journal, so the amount brought forward
    // depends on testing each line's date, not on stopping at the first line in range. It gives 4,
    // and 4 + 10 is the 14 carried down.
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(9));
    AppendEntry(book, "2", {{DebitLine, 110, 4}, {CreditLine, 400, 4}}, "_", Jan(1)); // out of date order

    TAccountLedger t = build("Cash", Jan(5));
    ExpectRows(t.Debit, {{Bf, 4, 0}, {"Sales", 10, 0}});
    ExpectRows(t.Credit, {{Blank, 0, 0}, {Cd, 14, 0}});
    EXPECT_EQ(t.shownTotal(), Money(14));
}

TEST_F(TAccountBuild, AnOverflowStopsAtItsLineAndBalancesWhatCameBefore)
{
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(2));
    AppendEntry(book, "2", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(3));
    AppendEntry(book, "3", {{DebitLine, 110, 3}, {CreditLine, 400, 3}}, "_", Jan(4));
    // Both lines of entry 2 get the largest raw value, so adding it to the 10 already on the debit
    // side leaves the 64-bit range. Neither this line nor the later 3 appears, and the
    // carried-down row balances the 10 kept.
    book.Lines[2].LineAmount = Currency::fromRaw(INT64_MAX);
    book.Lines[3].LineAmount = Currency::fromRaw(INT64_MAX);

    TAccountLedger t = build("Cash");
    EXPECT_EQ(t.stop, TAccountStop::ProcessingError);
    ExpectRows(t.Debit, {{"Sales", 10, 0}});
    ExpectRows(t.Credit, {{Cd, 10, 0}});
}

TEST_F(TAccountBuild, EveryLineKeepsItsAmountWhateverItsOtherSide)
{
    AppendEntry(book, "1", {{DebitLine, 610, 50}, {CreditLine, 120, 0}}, "_", Jan(2)); // Dr A 50 / Cr Bank 0
    AppendEntry(book, "2", {{DebitLine, 610, 20}, {CreditLine, 110, 20}}, "_", Jan(3));
    AppendEntry(book, "3", {{DebitLine, 110, 30}}, "one-sided", Jan(4));
    AppendEntry(book, "4", {{DebitLine, 120, 8}, {CreditLine, 0, 8}}, "_", Jan(5)); // no account on the other side
    AppendEntry(book, "5", {{CreditLine, 620, 6}, {DebitLine, 110, 6}}, "_", Jan(6)); // debits after the credit

    TAccountLedger a = build("A");
    ExpectRows(a.Debit, {{"Bank", 50, 0}, {"Cash", 20, 2}});
    EXPECT_EQ(a.shownTotal(), Money(70));
    ExpectRows(build("Bank").Credit, {{"A", 0, 1}, {Cd, 8, 0}});
    ExpectRows(build("Bank").Debit, {{"No account", 8, 5}}); // as the trial balance names it
    ExpectRows(build("B").Credit, {{Bf, 6, 7}});
    TAccountLedger cash = build("Cash");
    ExpectRows(cash.Debit, {{Bf, 30, 4}, {Bf, 6, 8}});
    ExpectRows(cash.Credit, {{"A", 20, 3}, {Cd, 16, 0}});
    EXPECT_EQ(cash.shownTotal(), Money(36));
}

TEST_F(TAccountBuild, ASumOutOfRangeOnTheWayStopsNothingWhenEveryFigureShownFits)
{
    const Currency most = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    // A raw unit is a ten-thousandth, so most + 1 passes the 64-bit limit and the following -2
    // brings the sum back to most - 1. The first start sums these lines as rows, the second as the
    // amount brought forward, and neither may stop on the way.
    for (double start : {Jan(1), Jan(5)}) {
        SCOPED_TRACE(start);
        // The fixture's book still holds the entries of the previous start, so each pass begins
        // with a new one.
        book = LedgerChartBook();
        AppendEntry(book, "1", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(2));
        AppendEntry(book, "2", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(3));
        AppendEntry(book, "3", {{DebitLine, 110, -2}, {CreditLine, 400, -2}}, "_", Jan(4));
        AppendEntry(book, "4", {{DebitLine, 500, 3}, {CreditLine, 110, 3}}, "_", Jan(6));
        book.Lines[0].LineAmount = most;
        TAccountLedger t = build("Cash", start);
        EXPECT_EQ(t.stop, TAccountStop::None);
        const Currency debit = Currency::fromRaw(most.raw() - 10000);
        EXPECT_EQ(t.Debit.Total, debit);
        EXPECT_EQ(t.Credit.Total, Money(3));
        EXPECT_EQ(t.carriedDown, debit - Money(3));
        EXPECT_EQ(t.Debit.BroughtForward, start == Jan(5) ? debit : Money(0));
    }
}

TEST_F(TAccountBuild, OneEntryJournalAndProgressSteps)
{
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, QString(), Jan(2)); // no note at all
    int steps = 0;
    // Goes past the fixture's build, which can't pass on a callback. The callback must run twice
    // over the two journal lines.
    TAccountLedger t = BuildTAccount(book, {"Sales", Jan(1), Jan(31)}, {1, [&] { ++steps; }});
    ExpectRows(t.Credit, {{"Cash", 10, 1}});
    EXPECT_EQ(steps, 2);
}

TEST_F(TAccountBuild, SortByDateKeepsCarriedDownLast)
{
    AppendEntry(book, "1", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(9));
    AppendEntry(book, "2", {{DebitLine, 110, 2}, {CreditLine, 400, 2}}, "_", Jan(3));
    AppendEntry(book, "3", {{DebitLine, 110, 3}, {CreditLine, 400, 3}}, "_", Jan(7));
    AppendEntry(book, "4", {{DebitLine, 400, 1}, {CreditLine, 110, 1}}, "_", Jan(5));
    AppendEntry(book, "5", {{DebitLine, 110, 4}, {CreditLine, 400, 4}}, "_", Jan(2));

    // The line of 2 January becomes the 4 brought forward. That row is dated 3 January, like the
    // Sales row of 2, and must stay ahead of it. The carried-down row has date 0 and would come
    // first if it were sorted with the rest.
    TAccountLedger t = build("Cash", Jan(3));
    const Currency total = t.shownTotal();
    SortTAccountByDate(t);
    ExpectRows(t.Debit, {{Bf, 4, 0}, {"Sales", 2, 2}, {"Sales", 3, 4}, {"Sales", 1, 0}});
    ExpectRows(t.Credit, {{Blank, 0, 0}, {"Sales", 1, 7}, {Cd, 9, 0}});
    EXPECT_EQ(t.Debit.Dates, (std::vector<double>{Jan(3), Jan(3), Jan(7), Jan(9), 0}));
    EXPECT_EQ(t.shownTotal(), total);
}

TEST(VeryQuickSort, SortsRowsZeroToNMinusOneAndMovesAllFourArrays)
{
    for (const int n : {0, 1, 2, 9, 10, 11, 500}) {
        SCOPED_TRACE(n);
        std::vector<double> dates;
        std::vector<QString> texts;
        std::vector<Currency> amounts;
        std::vector<std::int32_t> lines;
        for (int i = 0; i <= n; ++i) {
            // 7919 leaves 14 over 31, so the dates run 0, 14, 28, 11 and repeat after 31 rows,
            // which just n = 500 reaches. Text, amount and line derive from the date, so a row
            // torn apart is caught, while the order among equal dates is not tested.
            const int date = (i * 7919) % 31; // scrambled, with repeats
            // The extra cell is dated below all the others, so a sort running one cell too far
            // would pull it to the front.
            dates.push_back(i == n ? -1 : date);
            texts.push_back(QString::number(date));
            amounts.push_back(Currency::fromInt(date));
            lines.push_back(date);
        }
        VeryQuickSort(dates, texts, amounts, lines, n);
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                EXPECT_LE(dates[i - 1], dates[i]);
            }
            EXPECT_EQ(texts[i], QString::number(dates[i]));
            EXPECT_EQ(amounts[i], Currency::fromInt(std::int64_t(dates[i])));
            EXPECT_EQ(lines[i], dates[i]);
        }
        EXPECT_EQ(dates[std::size_t(n)], -1); // the cell after the range stays
    }
}

// A date holding a time of day (possible in a file) is taken by its whole
// day: on the end day it is a row, on the day before the start it is
// brought forward, on the start day it is a row again.
TEST_F(TAccountBuild, TakesALineDatedWithATimeOfDayByItsWholeDay)
{
    AppendEntry(book, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(1) + 0.5);
    AppendEntry(book, "2", {{DebitLine, 110, 20}, {CreditLine, 400, 20}}, "_", Jan(5) + 0.25);
    AppendEntry(book, "3", {{DebitLine, 110, 30}, {CreditLine, 400, 30}}, "_", Jan(9) + 0.75);

    ExpectRows(build("Cash", Jan(1), Jan(9)).Debit, {{"Sales", 10, 0}, {"Sales", 20, 2}, {"Sales", 30, 4}});
    ExpectRows(build("Cash", Jan(2), Jan(5)).Debit, {{Bf, 10, 0}, {"Sales", 20, 2}});
    ExpectRows(build("Cash", Jan(5), Jan(5)).Debit, {{Bf, 10, 0}, {"Sales", 20, 2}});
}
