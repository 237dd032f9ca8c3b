/*
 * Runs ComputeIncomeStatement over small books and compares its rows, counts and totals with
 * figures worked out by hand. The table from cases() holds a book, an input and the expected
 * figures per case; the first test walks it, with rowsOf pairing the result's parallel name and
 * amount lists. The other tests check the period that DefaultIncomePeriod finds and the exception
 * raised when a figure leaves the currency range. Rows are compared in order, so moving an account
 * within a chart can change the expected lists.
 */
#include "support/JournalBuilder.h"

#include "ledger/IncomeStatement.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

using Rows = std::vector<std::pair<QString, double>>;

// Pairs name k with amount k. The loop runs over the names, so amounts must be at least as long.
// The expected amounts are whole numbers, so comparing them as doubles needs no tolerance.
Rows rowsOf(const std::vector<QString>& names, const std::vector<Currency>& amounts)
{
    Rows rows;
    for (std::size_t k = 0; k < names.size(); ++k)
        rows.emplace_back(names[k], amounts[k].toDouble());
    return rows;
}

// Sales 400 with Online 400.1 and Shop 400.2, Purchases 500, Rent 600,
// Cash 110; a line on no account (999) and one on folio 0.
BookBuilder salesChart()
{
    // The result is a builder by value, made before the temporary at the head of the chain dies,
    // so callers can go on chaining entries or further accounts.
    return std::move(BookBuilder()
                         .account(110, "Cash")
                         .account(400, "Sales", AccountType::Revenue)
                         .sub(1, "Online")
                         .sub(2, "Shop")
                         .account(500, "Purchases", AccountType::CostOfGoodsSold)
                         .account(600, "Rent", AccountType::Expense));
}

// The dates are spread so that a period can cut out single entries. Over the whole journal revenue
// is 1000 + 30 + 20 = 1050, gross 1050 - 400 = 650 and net 650 - 700 = -50. The lines on 999 and 0
// in entry 5 must add nothing to these.
Book fullPeriodBook()
{
    return salesChart()
        .entry("1", Jan(1), {Dr(110, 1000), Cr(400, 1000)})
        .entry("2", Jan(10), {Dr(500, 400), Cr(110, 400)})
        .entry("3", Jan(20), {Dr(600, 700), Cr(110, 700)})
        .entry("4", Jan(31), {Dr(110, 50), Cr(400.1, 30), Cr(400.2, 20)})
        .entry("5", Jan(31), {Dr(999, 5), Dr(0, 6), Cr(110, 11)})
        .build();
}

// Expected amounts carry the sign of the statement: revenue is positive when credited, costs and
// expenses when debited. Gross is revenue less cogs, and net is gross less expenses.
struct Case {
    const char* name;
    Book book;
    IncomeStatementInput input;
    Rows revenue, cogs, expenses;
    double gross, net;
};

IncomeStatementInput period(DateValue from, DateValue to, bool subAccounts = false, bool carry = false)
{
    // The input takes carry before subAccounts, the reverse of the parameters here. Both are bool,
    // so a mix-up would compile without a word.
    return {from, to, carry, subAccounts};
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    // Jan 2 to 9 falls between entry 1 on Jan 1 and entry 2 on Jan 10.
    all.push_back({"a period without lines", fullPeriodBook(), period(Jan(2), Jan(9)), {}, {}, {}, 0, 0});
    // Entries 2 and 3 lie exactly on the two end dates. With no revenue, gross is 0 - 400 and net
    // -400 - 700.
    all.push_back({"both end dates included", fullPeriodBook(), period(Jan(10), Jan(20)), {},
                   {{"Purchases", 400}}, {{"Rent", 700}}, -400, -1100});
    all.push_back({"revenue 1,000, cost 400, expenses 700", fullPeriodBook(), period(Jan(1), Jan(20)),
                   {{"Sales", 1000}}, {{"Purchases", 400}}, {{"Rent", 700}}, 600, -100});
    // No line is dated Jan 2 or 3, so these figures can only come from ignoring the period.
    all.push_back({"carry-forward run counts every line", fullPeriodBook(), period(Jan(2), Jan(3), false, true),
                   {{"Sales", 1050}}, {{"Purchases", 400}}, {{"Rent", 700}}, 650, -50});
    // Online 30 and Shop 20 become one Sales row of 50. Entry 5 has the same date and still gives
    // no row.
    all.push_back({"sub-accounts rolled into their control account", fullPeriodBook(), period(Jan(31), Jan(31)),
                   {{"Sales", 50}}, {}, {}, 50, 50});
    // Sales now keeps just its own 1000, and the rows follow the order of the chart. The totals
    // match the rolled-up view.
    all.push_back({"sub-accounts under their own folios", fullPeriodBook(), period(Jan(1), Jan(31), true),
                   {{"Sales", 1000}, {"Online", 30}, {"Shop", 20}}, {{"Purchases", 400}}, {{"Rent", 700}}, 650, -50});
    // A credit of 80 on a cost account shows as -80, which raises the gross profit: 0 - (-80) =
    // 80.
    all.push_back({"a cost account in credit", salesChart().entry("1", Jan(5), {Dr(110, 80), Cr(500, 80)}).build(),
                   period(Jan(1), Jan(31)), {}, {{"Purchases", -80}}, {}, 80, 80});
    all.push_back({"an account that nets to zero is not listed",
                   salesChart().entry("1", Jan(5), {Dr(600, 80), Cr(110, 80)})
                       .entry("2", Jan(6), {Dr(110, 80), Cr(600, 80)})
                       .build(),
                   period(Jan(1), Jan(31)), {}, {}, {}, 0, 0});

    // Sub-accounts without their control account: rolled up, each keeps a row of its own.
    const Book noControl = BookBuilder()
                               .account(110, "Cash")
                               .account(400.1, "Online", AccountType::Revenue)
                               .account(400.2, "Shop", AccountType::Revenue)
                               .entry("1", Jan(5), {Dr(110, 50), Cr(400.1, 30), Cr(400.2, 20)})
                               .build();
    all.push_back({"no control account, rolled up", noControl, period(Jan(1), Jan(31)),
                   {{"Online", 30}, {"Shop", 20}}, {}, {}, 50, 50});
    all.push_back({"no control account, separate", noControl, period(Jan(1), Jan(31), true),
                   {{"Online", 30}, {"Shop", 20}}, {}, {}, 50, 50});

    // A sub-account before its control account, of another type than it.
    const Book subFirst = BookBuilder()
                              .account(600.1, "Fuel", AccountType::CostOfGoodsSold)
                              .account(110, "Cash")
                              .account(600, "Motor", AccountType::Expense)
                              .entry("1", Jan(5), {Dr(600.1, 30), Dr(600, 20), Cr(110, 50)})
                              .build();
    // Cost of goods sold is another section than expenses: rolled up, the
    // sub-account keeps its row, so the gross profit is that of the other view.
    all.push_back({"sub-account first, of another section: rolled up it keeps its own row", subFirst,
                   period(Jan(1), Jan(31)), {}, {{"Fuel", 30}}, {{"Motor", 20}}, -30, -50});
    // Both views must give the same profits. Had the rolled-up view moved Fuel's 30 into Motor,
    // gross would be 0 there instead of -30, while net would stay -50.
    all.push_back({"sub-account first, separate under its own type", subFirst, period(Jan(1), Jan(31), true), {},
                   {{"Fuel", 30}}, {{"Motor", 20}}, -30, -50});

    // Jan(31) + 0.9 is greater than Jan(31) as a number, so a bare comparison with the end date
    // would lose the 30 of rent and give a net of 100.
    all.push_back({"lines dated with a time of day count on their days, both ends included",
                   salesChart()
                       .entry("1", Jan(1) + 0.2, {Dr(110, 100), Cr(400, 100)})
                       .entry("2", Jan(31) + 0.9, {Dr(600, 30), Cr(110, 30)})
                       .build(),
                   period(Jan(1), Jan(31)), {{"Sales", 100}}, {}, {{"Rent", 30}}, 100, 70});
    // Folio 600 is already Rent in the chart, so Rent gets the 70 and the second slot, left at
    // zero, gets no row.
    all.push_back({"a duplicate folio: the first slot takes every line",
                   salesChart()
                       .account(600, "Rent again", AccountType::Expense)
                       .entry("1", Jan(5), {Dr(600, 70), Cr(110, 70)})
                       .build(),
                   period(Jan(1), Jan(31)), {}, {}, {{"Rent", 70}}, 0, -70});
    return all;
}

TEST(IncomeStatement, ListsAccountsAndTotalsThePeriod)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const IncomeStatementResult result = ComputeIncomeStatement(c.book, c.input);
        EXPECT_EQ(rowsOf(result.RevenueNames, result.RevenueAmounts), c.revenue);
        EXPECT_EQ(rowsOf(result.CogsNames, result.CogsAmounts), c.cogs);
        EXPECT_EQ(rowsOf(result.ExpenseNames, result.ExpenseAmounts), c.expenses);
        // The counts are fields of their own beside the lists, so they are checked apart from the
        // rows.
        EXPECT_EQ(result.RevenueCount, std::int32_t(c.revenue.size()));
        EXPECT_EQ(result.CogsCount, std::int32_t(c.cogs.size()));
        EXPECT_EQ(result.ExpenseCount, std::int32_t(c.expenses.size()));
        EXPECT_EQ(result.GrossProfit.toDouble(), c.gross);
        EXPECT_EQ(result.NetProfit.toDouble(), c.net);
        // These two compare in Currency, without going through double, and tie the totals to the
        // profits.
        EXPECT_EQ(result.GrossProfit, result.RevenueTotal - result.CogsTotal);
        EXPECT_EQ(result.NetProfit, result.GrossProfit - result.ExpenseTotal);
        // The result repeats the period asked for, even in a carry-forward run that counts lines
        // outside it.
        EXPECT_EQ(result.PeriodStartDate, c.input.PeriodStartDate);
        EXPECT_EQ(result.PeriodEndDate, c.input.PeriodEndDate);
    }
}

// The entries are out of date order, with the lowest date in the second and the highest in the
// third, so taking the first and last lines would fail. A journal without entries gives 0 for both
// dates.
TEST(IncomeStatement, DefaultPeriodRunsFromTheLowestToTheHighestDate)
{
    const Book book = salesChart()
                          .entry("1", Jan(15), {Dr(110, 1), Cr(400, 1)})
                          .entry("2", Jan(3), {Dr(110, 1), Cr(400, 1)})
                          .entry("3", Jan(28), {Dr(110, 1), Cr(400, 1)})
                          .entry("4", Jan(9), {Dr(110, 1), Cr(400, 1)})
                          .build();
    const IncomeStatementInput input = DefaultIncomePeriod(book);
    EXPECT_EQ(input.PeriodStartDate, Jan(3));
    EXPECT_EQ(input.PeriodEndDate, Jan(28));
    EXPECT_FALSE(input.CarryForwardRun);
    EXPECT_FALSE(input.IncludeSubAccounts);

    const IncomeStatementInput empty = DefaultIncomePeriod(salesChart().build());
    EXPECT_EQ(empty.PeriodStartDate, 0);
    EXPECT_EQ(empty.PeriodEndDate, 0);
}

TEST(IncomeStatement, FiguresBeyondTheCurrencyRangeRaiseOverflow)
{
    Book book = salesChart().build();
    // This is 2^62 raw units. One such amount fits, but two make 2^63, one more than the largest
    // 64-bit value.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    AppendEntry(book, "1", {Dr(110, 1), Cr(400, 1)}, "_", Jan(1));
    AppendEntry(book, "2", {Dr(110, 1), Cr(400, 1)}, "_", Jan(1));
    AppendEntry(book, "3", {Dr(110, 1), Cr(400.1, 1)}, "_", Jan(1));
    // Two lines of half the range each on one revenue account: its row leaves the range.
    book.Lines[1].LineAmount = Currency::fromRaw(big);
    book.Lines[3].LineAmount = Currency::fromRaw(big);
    EXPECT_THROW(ComputeIncomeStatement(book, period(Jan(1), Jan(1))), CurrencyOverflow);

    // Separate rows each in range, but their total is not.
    book.Lines[3].LineAmount = Currency::fromRaw(1);
    book.Lines[5].LineAmount = Currency::fromRaw(big);
    book.Lines[1].LineAmount = Currency::fromRaw(big);
    EXPECT_THROW(ComputeIncomeStatement(book, period(Jan(1), Jan(1), true)), CurrencyOverflow);
}

} // namespace
