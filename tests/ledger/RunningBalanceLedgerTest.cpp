/*
 * Builds the ledger of one account over a range of dates and checks its rows: contra folio, debit,
 * credit, balance and journal line. The table test fills a fresh chart book through AppendEntry,
 * runs BuildRunningBalance and hands the rows to ExpectRows, which reads them through RowsOf.
 * LedgerRows keeps its cells in parallel arrays counted by RowCount, so their lengths are compared
 * as well as their contents. Further tests cover dates and numbers, progress steps, balances out
 * of range, and ReverseLedgerRows, which turns the rows of a built ledger in place.
 */
#include "ledger/RunningBalanceLedger.h"
#include "support/JournalBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

struct BalanceRow {
    double contra;
    double debit;
    double credit;
    // Debits add and credits subtract, so an account in credit shows a negative balance.
    double balance;
    // Index of the account's own line in Book::Lines, counted from 0 over both sides of the
    // entries. Rows split from one line share it; the brought-forward row has 0.
    std::int32_t line;
};

std::vector<BalanceRow> RowsOf(const LedgerRows& rows)
{
    std::vector<BalanceRow> out;
    for (std::int32_t r = 0; r < rows.RowCount; ++r) {
        const auto k = std::size_t(r);
        out.push_back({rows.RowContraFolio[k].toDouble(), rows.RowDebit[k].toDouble(), rows.RowCredit[k].toDouble(),
                       rows.RowBalance[k].toDouble(), rows.RowLine[k]});
    }
    return out;
}

// The ASSERT on the sizes leaves only this function, not the test that called it. It keeps the
// loop from reading past the shorter list.
void ExpectRows(const LedgerRows& rows, const std::vector<BalanceRow>& expected)
{
    // Every array holds exactly the rows.
    for (std::size_t size : {rows.RowLine.size(), rows.RowDate.size(), rows.RowId.size(), rows.RowContraFolio.size(),
                             rows.RowDebit.size(), rows.RowCredit.size(), rows.RowBalance.size()})
        EXPECT_EQ(size, std::size_t(rows.RowCount));
    const std::vector<BalanceRow> got = RowsOf(rows);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(got[i].contra, expected[i].contra);
        EXPECT_DOUBLE_EQ(got[i].debit, expected[i].debit);
        EXPECT_DOUBLE_EQ(got[i].credit, expected[i].credit);
        EXPECT_DOUBLE_EQ(got[i].balance, expected[i].balance);
        EXPECT_EQ(got[i].line, expected[i].line);
    }
}

struct BuildCase {
    const char* name;
    // Writes the entries of the case into a book that holds only the chart, so no case sees the
    // lines of another.
    std::function<void(Book&)> journal;
    // Account name, first date and last date, then optionally the audit flag, which is set in one
    // case only.
    RunningBalanceQuery query;
    std::vector<BalanceRow> rows;
};

void Reconcile(Book& book, std::int32_t from, std::int32_t to)
{
    // Both ends are included: 0 to 3 marks two entries of two lines each.
    for (std::int32_t i = from; i <= to; ++i)
        book.Lines[std::size_t(i)].LineReconciled = 1;
}

} // namespace

TEST(RunningBalanceBuild, TableOfJournals)
{
    // A line of the account is split over the lines on the other side of its entry, one row each,
    // in proportion to their amounts. Where the entry has several lines on the account's side,
    // each takes only its own part. The expected balance is that after each row, starting from the
    // brought-forward row if there is one.
    const BuildCase cases[] = {
        {"one debit line against two credits: 70 and 30",
         [](Book& b) { AppendEntry(b, "1", {{DebitLine, 120, 100}, {CreditLine, 400, 70}, {CreditLine, 500, 30}}, "_", Jan(2)); },
         {"Bank", Jan(2), Jan(31)},
         {{400, 70, 0, 70, 0}, {500, 30, 0, 100, 0}}},
        {"two debit lines of 60 and 40: the 60 line gives 42 and 18",
         [](Book& b) {
             // The 60 is 60/100 of the debit side, so it takes 70 * 0.6 = 42 and 30 * 0.6 = 18,
             // which add up to the line again.
             AppendEntry(b, "1", {{DebitLine, 110, 60}, {DebitLine, 120, 40}, {CreditLine, 400, 70}, {CreditLine, 500, 30}},
                         "_", Jan(2));
         },
         {"Cash", Jan(2), Jan(31)},
         {{400, 42, 0, 42, 0}, {500, 18, 0, 60, 0}}},
        {"a credit line of the account takes the debit lines before it",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 610, 25}, {DebitLine, 620, 75}, {CreditLine, 110, 100}}, "_", Jan(2));
         },
         {"Cash", Jan(2), Jan(31)},
         {{610, 0, 25, -25, 2}, {620, 0, 75, -100, 2}}},
        {"an end date before the start builds as the dates swapped",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 110, 5}, {CreditLine, 400, 5}}, "_", Jan(3));
             // With the dates swapped the range is January 2 to 10, so this entry stays out. Were
             // they not swapped, the range would be empty.
             AppendEntry(b, "2", {{DebitLine, 110, 7}, {CreditLine, 400, 7}}, "_", Jan(20));
         },
         {"Cash", Jan(10), Jan(2)},
         {{400, 5, 0, 5, 0}}},
        {"lines before the start give the b/f row with their balance",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 110, 50}, {CreditLine, 400, 50}}, "_", Jan(1));
             AppendEntry(b, "2", {{DebitLine, 400, 20}, {CreditLine, 110, 20}}, "_", Jan(2));
             AppendEntry(b, "3", {{DebitLine, 110, 5}, {CreditLine, 400, 5}}, "_", Jan(10));
         },
         {"Cash", Jan(5), Jan(31)},
         {{1, 0, 0, 30, 0}, {400, 5, 0, 35, 4}}},
        {"a time of day keeps each line in its whole day: b/f, the start day and the end day",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}}, "_", Jan(4) + 0.5);
             AppendEntry(b, "2", {{DebitLine, 110, 20}, {CreditLine, 400, 20}}, "_", Jan(5) + 0.25);
             // As a number this is greater than Jan(9), the end of the range, but the line belongs
             // to that day and must have its row. In the same way the entry at noon on January 4
             // counts as before the start.
             AppendEntry(b, "3", {{DebitLine, 110, 30}, {CreditLine, 400, 30}}, "_", Jan(9) + 0.75);
         },
         {"Cash", Jan(5), Jan(9)},
         {{1, 0, 0, 10, 0}, {400, 20, 0, 30, 2}, {400, 30, 0, 60, 4}}},
        {"a b/f row also when only a line stored later lies before the start",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 110, 5}, {CreditLine, 400, 5}}, "_", Jan(10));
             // Stored second but dated before the start, so its 8 must already be in the balance
             // when the row for the first entry is written: 8, then 13. The sum before the start
             // needs a pass over the whole journal first.
             AppendEntry(b, "2", {{DebitLine, 110, 8}, {CreditLine, 400, 8}}, "_", Jan(1));
         },
         {"Cash", Jan(5), Jan(31)},
         {{1, 0, 0, 8, 0}, {400, 5, 0, 13, 0}}},
        {"audit: reconciled lines count before the start but give no rows inside",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 110, 50}, {CreditLine, 400, 50}}, "_", Jan(1));
             AppendEntry(b, "2", {{DebitLine, 110, 5}, {CreditLine, 400, 5}}, "_", Jan(10));
             AppendEntry(b, "3", {{DebitLine, 110, 6}, {CreditLine, 400, 6}}, "_", Jan(11));
             // Marks the first two entries. The 50 before the start still counts, but the 5 inside
             // the range gives no row and does not enter the balance: 50 + 6 = 56, not 61.
             Reconcile(b, 0, 3);
         },
         {"Cash", Jan(5), Jan(31), true},
         {{1, 0, 0, 50, 0}, {400, 6, 0, 56, 4}}},
        {"110 takes neither b/f nor rows of 110.1",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 110.1, 9}, {CreditLine, 400, 9}}, "_", Jan(1));
             AppendEntry(b, "2", {{DebitLine, 110, 4}, {CreditLine, 400, 4}}, "_", Jan(2));
             AppendEntry(b, "3", {{DebitLine, 110.1, 3}, {CreditLine, 110, 3}}, "_", Jan(10));
         },
         {"Cash", Jan(5), Jan(31)},
         {{1, 0, 0, 4, 0}, {110.1, 0, 3, 1, 5}}},
        {"110.1 takes its own lines before and inside the range",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 110.1, 9}, {CreditLine, 400, 9}}, "_", Jan(1));
             AppendEntry(b, "2", {{DebitLine, 110.1, 3}, {CreditLine, 110, 3}}, "_", Jan(10));
         },
         {"Petty cash", Jan(5), Jan(31)},
         {{1, 0, 0, 9, 0}, {110, 3, 0, 12, 2}}},
        {"a name not in the chart has no lines, not even those without an account",
         [](Book& b) {
             // The line is on folio 0, so a name that finds no account must not be treated as
             // folio 0, or this 9 would appear.
             AppendEntry(b, "1", {{DebitLine, 0, 9}, {CreditLine, 400, 9}}, "_", Jan(10));
         },
         {"Nobody", Jan(1), Jan(31)},
         {}},
        {"a contra line without an account is named by folio 0; a line with no contra line stands against Balance "
         "b/f (folio 1)",
         [](Book& b) {
             AppendEntry(b, "1", {{DebitLine, 110, 9}, {CreditLine, 0, 9}}, "_", Jan(10));
             AppendEntry(b, "2", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(11));
             // Two one-sided entries in a row. Each stands against folio 1 and not against the
             // other, so the end of an entry must be respected: 10 + 30 = 40, then 40 - 4 = 36.
             AppendEntry(b, "3", {{DebitLine, 110, 30}}, "one-sided", Jan(12));
             AppendEntry(b, "4", {{CreditLine, 110, 4}}, "one-sided", Jan(13));
         },
         {"Cash", Jan(1), Jan(31)},
         {{0, 9, 0, 9, 0}, {400, 1, 0, 10, 2}, {1, 30, 0, 40, 4}, {1, 0, 4, 36, 5}}},
        {"negative amounts share as the helpers do and add up to the line",
         [](Book& b) {
             // A negative debit stays in the debit column with its sign and is not turned into a
             // credit: -60 and -30 make the -90 of the line.
             AppendEntry(b, "1", {{DebitLine, 110, -90}, {CreditLine, 400, -60}, {CreditLine, 500, -30}}, "_", Jan(10));
         },
         {"Cash", Jan(1), Jan(31)},
         {{400, -60, 0, -60, 0}, {500, -30, 0, -90, 0}}},
        {"a contra sum of 0 shares the line's amount by the contra sizes",
         [](Book& b) {
             // The contra amounts 10 and -10 add up to 0, so their sum cannot be the divisor.
             // Their sizes, 10 and 10 of 20, give half of the line's 10 to each.
             AppendEntry(b, "1", {{DebitLine, 110, 10}, {CreditLine, 400, 10}, {CreditLine, 500, -10}}, "_", Jan(10));
             AppendEntry(b, "2", {{DebitLine, 110, 2}, {CreditLine, 400, 2}}, "_", Jan(11));
         },
         {"Cash", Jan(1), Jan(31)},
         {{400, 5, 0, 5, 0}, {500, 5, 0, 10, 0}, {400, 2, 0, 12, 3}}},
        {"Dr Rent 50 / Cr Bank 0: Rent keeps its 50 against Bank",
         [](Book& b) {
             // Here the size of the only contra line is 0 too, so there is no proportion to take,
             // and the line's whole 50 goes to it.
             AppendEntry(b, "1", {{DebitLine, 610, 50}, {CreditLine, 120, 0}}, "_", Jan(10));
             AppendEntry(b, "2", {{DebitLine, 610, 20}, {CreditLine, 110, 20}}, "_", Jan(11));
         },
         {"A", Jan(1), Jan(31)},
         {{120, 50, 0, 50, 0}, {110, 20, 0, 70, 2}}},
        {"the last entry without a note ends at the journal's end",
         [](Book& b) { AppendEntry(b, "1", {{DebitLine, 110, 4}, {CreditLine, 400, 4}}, "", Jan(10)); },
         {"Cash", Jan(1), Jan(31)},
         {{400, 4, 0, 4, 0}}},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        Book book = LedgerChartBook();
        c.journal(book);
        const RunningBalanceLedger ledger = BuildRunningBalance(book, c.query);
        EXPECT_EQ(ledger.stop, RunningBalanceStop::None);
        ExpectRows(ledger.rows, c.rows);
    }
}

TEST(RunningBalanceBuild, RowsCarryTheirDateTrimmedNumberAndTheBroughtForwardRowItsStart)
{
    Book book = LedgerChartBook();
    AppendEntry(book, "  7", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(1));
    AppendEntry(book, " 12 ", {{DebitLine, 110, 2}, {CreditLine, 400, 2}}, "_", Jan(9));
    // The dates are given the wrong way round on purpose: the ledger must report them in order,
    // and the b/f row must carry January 5, the start after the swap.
    const RunningBalanceLedger ledger = BuildRunningBalance(book, {"Cash", Jan(31), Jan(5)});
    EXPECT_EQ(ledger.LedgerStartDate, Jan(5));
    EXPECT_EQ(ledger.LedgerEndDate, Jan(31));
    EXPECT_EQ(ledger.LedgerAccount, Currency::fromInt(110));
    EXPECT_TRUE(ledger.hasBroughtForward);
    ASSERT_EQ(ledger.rows.RowCount, 2);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ledger.rows.RowDate, (std::vector<DateValue>{Jan(5), Jan(9)}));
    // The b/f row comes from no single entry, so its number is empty. The other row loses the
    // spaces on both sides of " 12 ".
    EXPECT_EQ(ledger.rows.id(0), QString());
    EXPECT_EQ(ledger.rows.id(1), QStringLiteral("12"));
}

TEST(RunningBalanceBuild, ManyRowsGrowWithoutLossAndProgressStepsEveryStepLines)
{
    Book book = LedgerChartBook();
    for (int k = 0; k < 1500; ++k)
        AppendEntry(book, QString::number(k), {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(2));
    int steps = 0;
    // The last argument gives the step in journal lines and the function to call at each step. The
    // 1500 entries make 3000 lines, so the step counts lines read, not rows written.
    const RunningBalanceLedger ledger =
        BuildRunningBalance(book, {"Cash", Jan(1), Jan(31)}, {1000, [&steps] { ++steps; }});
    ASSERT_EQ(ledger.rows.RowCount, 1500);
    EXPECT_EQ(ledger.rows.RowBalance.size(), 1500u);
    EXPECT_DOUBLE_EQ(ledger.rows.RowBalance[1499].toDouble(), 1500);
    EXPECT_EQ(ledger.rows.RowLine[1499], 2998);
    EXPECT_EQ(steps, 3); // lines 0, 1000, 2000
    // The maximum is the number of rows less 13, and never below 0: 1500 - 13 = 1487, while 12 and
    // 13 rows give 0 and 14 give 1.
    EXPECT_EQ(BuildScrollMax(ledger.rows.RowCount), 1487);
    EXPECT_EQ(BuildScrollMax(12), 0);
    EXPECT_EQ(BuildScrollMax(13), 0);
    EXPECT_EQ(BuildScrollMax(14), 1);
}

TEST(RunningBalanceBuild, ABalanceOutOfRangeStopsWithTheRowsBeforeIt)
{
    Book book = LedgerChartBook();
    // One such amount fits, two do not: 1,000,000,000,000,000 is more than the
    // 922,337,203,685,477.5807 that a 64-bit count of ten-thousandths can reach.
    const double huge = 500000000000000.0;
    AppendEntry(book, "1", {{DebitLine, 110, huge}, {CreditLine, 400, huge}}, "_", Jan(2));
    AppendEntry(book, "2", {{DebitLine, 110, huge}, {CreditLine, 400, huge}}, "_", Jan(3));
    AppendEntry(book, "3", {{DebitLine, 110, 3}, {CreditLine, 400, 3}}, "_", Jan(4));
    const RunningBalanceLedger ledger = BuildRunningBalance(book, {"Cash", Jan(1), Jan(31)});
    EXPECT_EQ(ledger.stop, RunningBalanceStop::ProcessingError);
    // The row that would overflow is not kept, and the third entry is not reached although its
    // amount is small. The arrays are also cut to the one row that is left.
    ASSERT_EQ(ledger.rows.RowCount, 1);
    EXPECT_EQ(ledger.rows.RowBalance.size(), 1u);
}

TEST(RunningBalanceBuild, ABroughtForwardSumOutOfRangeOnTheWayIsShownWhenItEndsInRange)
{
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(1));
    AppendEntry(book, "2", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(2));
    AppendEntry(book, "3", {{DebitLine, 110, -2}, {CreditLine, 400, -2}}, "_", Jan(3));
    AppendEntry(book, "4", {{DebitLine, 110, -5}, {CreditLine, 400, -5}}, "_", Jan(10));
    // Starting from the maximum, the 1 of January 2 takes the sum out of range and the -2 of
    // January 3 brings it back to the maximum less 1. The sum before the start must therefore be
    // held in a wider type and checked only at its end.
    book.Lines[0].LineAmount = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    const RunningBalanceLedger ledger = BuildRunningBalance(book, {"Cash", Jan(5), Jan(31)});
    EXPECT_EQ(ledger.stop, RunningBalanceStop::None);
    ASSERT_EQ(ledger.rows.RowCount, 2);
    // The net change after the first line is 1 - 2 = -1, which is 10000 in raw units; the -5
    // inside the range then takes off 50000 more.
    const std::int64_t broughtForward = std::numeric_limits<std::int64_t>::max() - 10000;
    EXPECT_EQ(ledger.rows.RowBalance[0], Currency::fromRaw(broughtForward));
    EXPECT_EQ(ledger.rows.RowBalance[1], Currency::fromRaw(broughtForward - 50000));

    // A brought-forward balance that ends out of range is refused.
    book.Lines[4].LineAmount = Currency::fromInt(1);
    EXPECT_EQ(BuildRunningBalance(book, {"Cash", Jan(5), Jan(31)}).stop, RunningBalanceStop::ProcessingError);
}

TEST(RunningBalanceReverse, TwiceRestoresTheOrderAndRowsKeepTheirCells)
{
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 50}, {CreditLine, 400, 50}}, "_", Jan(1));
    AppendEntry(book, "2", {{DebitLine, 110, 100}, {CreditLine, 400, 70}, {CreditLine, 500, 30}}, "_", Jan(4));
    AppendEntry(book, "3", {{DebitLine, 620, 8}, {CreditLine, 110, 8}}, "_", Jan(6));
    RunningBalanceLedger ledger = BuildRunningBalance(book, {"Cash", Jan(2), Jan(31)});
    // A copy taken before the rows are turned in place, to compare with afterwards.
    const std::vector<BalanceRow> built = RowsOf(ledger.rows);
    ASSERT_EQ(built.size(), 4u);
    ReverseLedgerRows(ledger.rows);
    // The balances move with their rows and are not computed again: built as 50, 120, 150, 142,
    // they now read 142, 150, 120, 50.
    ExpectRows(ledger.rows, {built[3], built[2], built[1], built[0]});
    EXPECT_EQ(ledger.rows.id(0), QStringLiteral("3"));
    EXPECT_EQ(ledger.rows.RowDate.back(), Jan(2)); // the b/f row comes last
    ReverseLedgerRows(ledger.rows);
    ExpectRows(ledger.rows, built);

    LedgerRows none;
    // With no rows there is no last index to start from; the call must leave the count at 0.
    ReverseLedgerRows(none);
    EXPECT_EQ(none.RowCount, 0);
}

TEST(RunningBalanceReverse, AfterAnErrorStopOnlyTheBuiltRowsTurn)
{
    Book book = LedgerChartBook();
    AppendEntry(book, "1", {{DebitLine, 110, 1}, {CreditLine, 400, 1}}, "_", Jan(2));
    AppendEntry(book, "2", {{DebitLine, 110, 2}, {CreditLine, 500, 2}}, "_", Jan(2));
    AppendEntry(book, "3", {{DebitLine, 110, 500000000000000.0}, {CreditLine, 400, 500000000000000.0}}, "_", Jan(3));
    AppendEntry(book, "4", {{DebitLine, 110, 500000000000000.0}, {CreditLine, 400, 500000000000000.0}}, "_", Jan(3));
    RunningBalanceLedger ledger = BuildRunningBalance(book, {"Cash", Jan(1), Jan(31)});
    ASSERT_EQ(ledger.stop, RunningBalanceStop::ProcessingError);
    ReverseLedgerRows(ledger.rows);
    // The fourth entry overflows, so three rows remain, with balances 1, 3 and 500000000000003.
    // Turning them swaps the outer two and leaves the middle one in place; ExpectRows also
    // confirms that the arrays hold nothing beyond these three.
    ExpectRows(ledger.rows, {{400, 500000000000000.0, 0, 500000000000003.0, 4}, {500, 2, 0, 3, 2}, {400, 1, 0, 1, 0}});
}
