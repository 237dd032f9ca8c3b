/*
 * Builds small books of accounts and journal entries, computes a balance sheet from each and
 * compares rows, totals and dates with figures worked out by hand. BookBuilder collects accounts
 * and entries, build() yields the Book, and ComputeBalanceSheet takes it with an as-at date and a
 * flag for showing sub-accounts separately. Expected rows come from item, while sectionOf and
 * rowCount read five sections of the result; rows of the Other section are checked directly
 * through OtherItems. No state passes from one test to another, so a book or a case can be changed
 * without touching the rest.
 */
#include "support/JournalBuilder.h"

#include "ledger/BalanceSheet.h"

#include <gtest/gtest.h>

#include <limits>

// Shows an item in failure messages.
void PrintTo(const SectionItem& entry, std::ostream* out)
{
    *out << "{" << entry.ItemName.toStdString() << ", " << entry.ItemAmount.toDouble() << "}";
}

namespace {

using Items = std::vector<SectionItem>;

// Makes an expected row from a Latin-1 name and an amount. The third member stays at its default,
// so lists built here do not check the folio of a row; EveryRowCarriesTheFolioOfItsLines does
// that.
SectionItem item(const char* name, double amount)
{
    return {QString::fromLatin1(name), Currency::fromDouble(amount), {}};
}

// Tells where the classification table expects the row. None means no row in the five sections
// that rowCount adds up; it does not rule out a row in OtherItems.
enum Section { CA, CL, NCA, NCL, EQ, None };

// Hands out a reference into the sheet, so the sheet has to outlive its use.
const Items& sectionOf(const BalanceSheetResult& sheet, Section section)
{
    // Static because a reference to it is returned: a plain local list would be gone before the
    // caller could compare it.
    static const Items none;
    switch (section) {
    case CA: return sheet.CurrentAssetItems;
    case CL: return sheet.CurrentLiabilityItems;
    case NCA: return sheet.NonCurrentAssetItems;
    case NCL: return sheet.NonCurrentLiabilityItems;
    case EQ: return sheet.EquityItems;
    default: return none;
    }
}

// Leaves OtherItems out on purpose of the callers: a contra account of type Other has its row
// there and must not raise the count they expect.
std::size_t rowCount(const BalanceSheetResult& sheet)
{
    return sheet.CurrentAssetItems.size() + sheet.CurrentLiabilityItems.size() + sheet.NonCurrentAssetItems.size() +
           sheet.NonCurrentLiabilityItems.size() + sheet.EquityItems.size();
}

// Gives one account a single balance per case and checks where it lands. Current items change
// section with their sign and stay positive, so a current asset 100 in credit is a current
// liability of 100. Non-current and equity accounts keep their section and turn negative instead.
TEST(BalanceSheet, ClassifiesEachAccountByItsTypeAndTheSignOfItsBalance)
{
    struct Case {
        AccountType type;
        double debitBalance; // above 0 a debit balance, below 0 a credit balance
        Section section;
        // The signed figure expected on the sheet: a capital account 100 in debit shows as -100.
        // It is not looked at when the section is None.
        double shown;
    };
    // Income statement types and type Other expect no row in the five sections. The last case
    // books 0 on both sides and expects no row either, rather than a row of 0.
    const Case cases[] = {
        {AccountType::CurrentAsset, 100, CA, 100},
        {AccountType::CurrentAsset, -100, CL, 100},
        {AccountType::CurrentLiability, -100, CL, 100},
        {AccountType::CurrentLiability, 100, CA, 100},
        {AccountType::NonCurrentAsset, 100, NCA, 100},
        {AccountType::NonCurrentAsset, -100, NCA, -100},
        {AccountType::NonCurrentLiability, -100, NCL, 100},
        {AccountType::NonCurrentLiability, 100, NCL, -100},
        {AccountType::CapitalEquity, -100, EQ, 100},
        {AccountType::CapitalEquity, 100, EQ, -100},
        {AccountType::CostOfGoodsSold, 100, None, 0},
        {AccountType::Revenue, -100, None, 0},
        {AccountType::Expense, 100, None, 0},
        {AccountType::Other, 100, None, 0},
        {AccountType::CurrentAsset, 0, None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", balance " << c.debitBalance);
        BookBuilder builder;
        builder.account(1, "Contra", AccountType::Other).account(200, "Account", c.type);
        // The sign chooses the sides and the amounts stay positive: -100 becomes 100 on folio 1
        // against 100 on folio 200. A balance of 0 takes the first branch, so its account still
        // has a line in the journal.
        if (c.debitBalance >= 0)
            builder.entry("1", Jan(5), {Dr(200, c.debitBalance), Cr(1, c.debitBalance)});
        else
            builder.entry("1", Jan(5), {Dr(1, -c.debitBalance), Cr(200, -c.debitBalance)});
        const BalanceSheetResult sheet = ComputeBalanceSheet(builder.build(), {Jan(31), false});
        if (c.section == None) {
            EXPECT_EQ(rowCount(sheet), 0u);
            continue;
        }
        EXPECT_EQ(sectionOf(sheet, c.section), Items{item("Account", c.shown)});
        // The comparison above looks at one section; a total of one row shows that the account was
        // not listed in a second one as well.
        EXPECT_EQ(rowCount(sheet), 1u);
    }
}

// Cash 110 between its sub-accounts 110.1 (before it) and 110.2 (after it),
// a second slot of folio 110, and folio 1 as the other side.
Book subAccountBook(bool withControl)
{
    // The order of these calls is the order of the chart, and the expected rows follow it. Placing
    // one sub-account on each side of the control account catches a roll-up that works only for
    // those listed after it.
    BookBuilder builder;
    builder.account(1, "Contra", AccountType::Other).account(110.1, "Petty cash");
    if (withControl)
        builder.account(110, "Cash");
    builder.account(110.2, "Till");
    // The second slot of folio 110 must neither get a row nor take the lines again: the expected
    // lists hold Cash once.
    if (withControl)
        builder.account(110, "Cash again");
    // The 30 on folio 110 is booked in both forms of the book. Without the control account that
    // folio is in no slot, so the expected current assets are then 50 and 20 and the 30 is not
    // among them.
    return builder.entry("1", Jan(5), {Dr(110.1, 50), Dr(110.2, 20), Dr(110, 30), Cr(1, 100)}).build();
}

TEST(BalanceSheet, RollsSubAccountsIntoTheirControlAccountOnce)
{
    struct Case {
        const char* name;
        bool withControl, subAccounts;
        Items currentAssets;
    };
    // Rolled up, Cash is 50 + 30 + 20 = 100. Shown separately, or with no control account to roll
    // into, the sub-accounts keep 50 and 20 for themselves.
    const Case cases[] = {
        {"rolled up, before and after the control account", true, false, {item("Cash", 100)}},
        {"each under its own folio", true, true, {item("Petty cash", 50), item("Cash", 30), item("Till", 20)}},
        {"rolled up without a control account, each keeps its own row", false, false,
         {item("Petty cash", 50), item("Till", 20)}},
        {"without a control account, each under its own folio", false, true,
         {item("Petty cash", 50), item("Till", 20)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BalanceSheetResult sheet = ComputeBalanceSheet(subAccountBook(c.withControl), {Jan(31), c.subAccounts});
        EXPECT_EQ(sheet.CurrentAssetItems, c.currentAssets);
        EXPECT_EQ(sheet.CurrentAssetCount, std::int32_t(c.currentAssets.size()));
        // Equal counts show that no sub-account slipped into another of the five sections.
        EXPECT_EQ(rowCount(sheet), c.currentAssets.size());
    }
}

TEST(BalanceSheet, CountsLinesUpToAndIncludingTheAsAtDay)
{
    // Entry 3 is dated before the two ahead of it, so a date filter that stops at the first later
    // line, or a default taken from the last entry, would give wrong results here.
    const Book book = BookBuilder()
                          .account(1, "Contra", AccountType::Other)
                          .account(110, "Cash")
                          .entry("1", Jan(10), {Dr(110, 100), Cr(1, 100)})
                          .entry("2", Jan(11), {Dr(110, 20), Cr(1, 20)})
                          .entry("3", Jan(2), {Dr(110, 1), Cr(1, 1)})
                          .build();
    // Jan 1 lies before the first line and expects no Cash row at all. Jan 10 takes in its own
    // day, 100 + 1 = 101, and Jan 11 adds 20 for 121.
    const struct {
        DateValue asAt;
        Items currentAssets;
    } cases[] = {
        {Jan(1), {}},
        {Jan(10), {item("Cash", 101)}},
        {Jan(11), {item("Cash", 121)}},
    };
    for (const auto& c : cases) {
        const BalanceSheetResult sheet = ComputeBalanceSheet(book, {c.asAt, false});
        EXPECT_EQ(sheet.CurrentAssetItems, c.currentAssets) << c.asAt;
        EXPECT_EQ(sheet.AsAtDate, c.asAt);
    }
    // The default is the latest line date, although the last entry booked is dated Jan 2.
    EXPECT_EQ(DefaultAsAtDate(book), Jan(11));
    // With no lines there is no date to take, and the result is 0.
    EXPECT_EQ(DefaultAsAtDate(BookBuilder().build()), 0);
}

TEST(BalanceSheet, LinesWithoutAnAccountStandOnTheNoAccountRowNeverOnAnEmptySlot)
{
    // Empty slots stand on both sides of Cash, so a line with folio 0 could be matched to one of
    // them by a lookup from either end of the chart.
    const Book book = BookBuilder()
                          .account(1, "Contra", AccountType::Other)
                          .emptySlot()
                          .account(110, "Cash")
                          .emptySlot()
                          .entry("1", Jan(5), {Dr(0, 40), Dr(110, 60), Cr(1, 100)})
                          .build();
    const BalanceSheetResult sheet = ComputeBalanceSheet(book, {Jan(31), false});
    EXPECT_EQ(sheet.CurrentAssetItems, (Items{item("Cash", 60)}));
    // Credit balances are positive in this section, so the 40 debited without an account shows as
    // -40. The two rows sum to 60, the same as Cash, and the row without an account follows the
    // one from the chart.
    EXPECT_EQ(sheet.OtherItems, (Items{item("Contra", 100), item("No account", -40)}));
}

// Cash 4,000 from capital A 3,000 and B 1,000; revenue 1,000 on the 10th,
// an expense of 600 on the 20th, and revenue of 50 on a sub-account.
Book capitalBook()
{
    // The sub call depends on the account call just before it: after folio 400, sub 1 becomes
    // folio 400.1, which entry 4 credits.
    return BookBuilder()
        .account(1, "Contra", AccountType::Other)
        .account(110, "Cash")
        .account(300, "Capital A", AccountType::CapitalEquity)
        .account(310, "Capital B", AccountType::CapitalEquity)
        .account(400, "Revenue", AccountType::Revenue)
        .sub(1, "Online", AccountType::Revenue)
        .account(600, "Expense", AccountType::Expense)
        .entry("1", Jan(3), {Dr(110, 4000), Cr(300, 3000), Cr(310, 1000)})
        .entry("2", Jan(10), {Dr(110, 1000), Cr(400, 1000)})
        .entry("3", Jan(20), {Dr(600, 600), Cr(110, 600)})
        .entry("4", Jan(25), {Dr(110, 50), Cr(400.1, 50)})
        .build();
}

TEST(BalanceSheet, TakesTheProfitFromTheFirstLineDateToTheAsAtDate)
{
    // Cash runs 4000, then + 1000 = 5000, - 600 = 4400 and + 50 = 4450. The profit runs 0, 1000,
    // 400 and 450 over the same dates, so the two differ by the capital of 4000 throughout.
    const struct {
        DateValue asAt;
        bool subAccounts;
        double profit, cash;
    } cases[] = {
        {Jan(9), false, 0, 4000},
        {Jan(10), false, 1000, 5000},
        {Jan(20), false, 400, 4400},
        {Jan(31), false, 450, 4450},
        {Jan(31), true, 450, 4450}, // the profit rolls sub-accounts up whatever the sheet's tick
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asAt << (c.subAccounts ? " separate" : " rolled up"));
        const BalanceSheetResult sheet = ComputeBalanceSheet(capitalBook(), {c.asAt, c.subAccounts});
        // The profit period starts at the first line of the book, the capital paid in on Jan 3,
        // not at the first revenue on Jan 10.
        EXPECT_EQ(sheet.ProfitStartDate, Jan(3));
        EXPECT_EQ(sheet.PeriodProfit.toDouble(), c.profit);
        EXPECT_EQ(sheet.EquityItems, (Items{item("Capital A", 3000), item("Capital B", 1000)}));
        // EquityTotal covers the capital rows alone and EquityBalance adds the profit: 4000 and
        // 4400 at Jan 20.
        EXPECT_EQ(sheet.EquityTotal.toDouble(), 4000);
        EXPECT_EQ(sheet.EquityBalance.toDouble(), 4000 + c.profit);
        // Cash is the one asset and nothing is owed, so net assets equal it.
        EXPECT_EQ(sheet.NetAssets.toDouble(), c.cash);
        EXPECT_EQ(sheet.NetAssets, sheet.EquityBalance); // the sheet balances
    }
}

// Every book below balances; the sheet must tie whatever its tick: net
// assets equal the equity balance (profit included) and the Other section.
TEST(BalanceSheet, TiesAtTheEdgesOfTheChart)
{
    struct Case {
        const char* name;
        Book book;
        bool subAccounts;
        Items currentAssets, other;
        double profit;
    };
    const Case cases[] = {
        {"a balance of type Other (folio 1 too) is in the Other section",
         BookBuilder()
             .account(1, "Balance b/f", AccountType::Other)
             .account(110, "Cash")
             .account(190, "Suspense", AccountType::Other)
             .entry("1", Jan(5), {Dr(110, 100), Cr(190, 100)})
             .entry("2", Jan(6), {Dr(110, 30), Cr(1, 30)})
             .build(),
         false, {item("Cash", 130)}, {item("Balance b/f", 30), item("Suspense", 100)}, 0},
        {"lines outside the chart and without an account are rows of the Other section",
         BookBuilder()
             .account(110, "Cash")
             .account(300, "Capital", AccountType::CapitalEquity)
             .entry("1", Jan(5), {Dr(110, 100), Dr(999, 40), Dr(0, 5), Cr(300, 145)})
             .build(),
         false, {item("Cash", 100)}, {item("No account", -5), item("Not in the chart: 999", -40)}, 0},
        {"a sub-account without its control account has its own row",
         BookBuilder()
             .account(110, "Cash")
             .account(150.1, "Deposit")
             .account(300, "Capital", AccountType::CapitalEquity)
             .entry("1", Jan(5), {Dr(110, 380), Dr(150.1, 120), Cr(300, 500)})
             .build(),
         false, {item("Cash", 380), item("Deposit", 120)}, {}, 0},
        {"ticked, the profit leaves out a sub-account of another type",
         BookBuilder()
             .account(110, "Cash")
             .account(400, "Sales", AccountType::Revenue)
             .sub(1, "Deposits held", AccountType::CurrentLiability)
             .entry("1", Jan(5), {Dr(110, 100), Cr(400, 60), Cr(400.1, 40)})
             .build(),
         true, {item("Cash", 100)}, {}, 60},
        {"rolled up, the same sub-account keeps its own row: the same profit",
         BookBuilder()
             .account(110, "Cash")
             .account(400, "Sales", AccountType::Revenue)
             .sub(1, "Deposits held", AccountType::CurrentLiability)
             .entry("1", Jan(5), {Dr(110, 100), Cr(400, 60), Cr(400.1, 40)})
             .build(),
         false, {item("Cash", 100)}, {}, 60},
        {"a line dated with a time of day counts on the as-at day, in the profit too",
         BookBuilder()
             .account(110, "Cash")
             .account(400, "Sales", AccountType::Revenue)
             .entry("1", Jan(3), {Dr(110, 10), Cr(400, 10)})
             .entry("2", Jan(31) + 0.6, {Dr(110, 5), Cr(400, 5)})
             .build(),
         false, {item("Cash", 15)}, {}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BalanceSheetResult sheet = ComputeBalanceSheet(c.book, {Jan(31), c.subAccounts});
        EXPECT_EQ(sheet.CurrentAssetItems, c.currentAssets);
        EXPECT_EQ(sheet.OtherItems, c.other);
        EXPECT_EQ(sheet.OtherCount, std::int32_t(c.other.size()));
        EXPECT_EQ(sheet.PeriodProfit.toDouble(), c.profit);
        // This also covers liabilities that the cases do not list: with Deposits held, 100 - 40 =
        // 60 equals the profit of 60. With lines outside the chart, 100 equals capital 145 and
        // Other rows of -45.
        EXPECT_EQ(sheet.NetAssets, sheet.EquityBalance + sheet.OtherTotal);
    }
}

// Each row carries the folio whose lines it holds, so that the window can
// tell a row of the chart from one outside it without its name.
TEST(BalanceSheet, EveryRowCarriesTheFolioOfItsLines)
{
    // Holds one line for each way to reach a row: 110.1 has a control account, 150.1 has none, 999
    // is not in the chart and 0 names no account.
    const Book book = BookBuilder()
                          .account(110, "Cash")
                          .sub(1, "Petty cash")
                          .account(150.1, "Deposit")
                          .account(300, "Capital", AccountType::CapitalEquity)
                          .entry("1", Jan(5), {Dr(110, 100), Dr(110.1, 7), Dr(150.1, 20), Dr(999, 40), Dr(0, 5), Cr(300, 172)})
                          .build();
    // Keeps the order of the rows, so the comparisons below fix that order too.
    const auto folios = [](const Items& items) {
        std::vector<double> out;
        for (const SectionItem& i : items)
            out.push_back(i.ItemFolio.toDouble());
        return out;
    };
    for (const bool subAccounts : {false, true}) {
        SCOPED_TRACE(subAccounts ? "sub-accounts shown" : "rolled up");
        const BalanceSheetResult sheet = ComputeBalanceSheet(book, {Jan(31), subAccounts});
        // Rolled up, the 7 on folio 110.1 joins the row of folio 110. The deposit has no control
        // account and keeps 150.1 both ways.
        EXPECT_EQ(folios(sheet.CurrentAssetItems),
                  (subAccounts ? std::vector<double>{110, 110.1, 150.1} : std::vector<double>{110, 150.1}));
        EXPECT_EQ(folios(sheet.EquityItems), std::vector<double>{300});
        EXPECT_EQ(folios(sheet.OtherItems), (std::vector<double>{0, 999}));
    }
}

TEST(BalanceSheet, TotalsBothLayouts)
{
    // The contra account ends at 5900 - 2300 = 3600 in credit. Its type is Other, so net assets
    // can be 3600 while equity is 0.
    const Book book = BookBuilder()
                          .account(1, "Contra", AccountType::Other)
                          .account(110, "Cash")
                          .account(210, "Creditors", AccountType::CurrentLiability)
                          .account(150, "Plant", AccountType::NonCurrentAsset)
                          .account(250, "Loan", AccountType::NonCurrentLiability)
                          .entry("1", Jan(5), {Dr(110, 900), Dr(150, 5000), Cr(1, 5900)})
                          .entry("2", Jan(6), {Dr(1, 2300), Cr(210, 300), Cr(250, 2000)})
                          .build();
    const BalanceSheetResult sheet = ComputeBalanceSheet(book, {Jan(31), false});
    EXPECT_EQ(sheet.CurrentAssetTotal.toDouble(), 900);
    EXPECT_EQ(sheet.CurrentLiabilityTotal.toDouble(), 300);
    EXPECT_EQ(sheet.NonCurrentAssetTotal.toDouble(), 5000);
    EXPECT_EQ(sheet.NonCurrentLiabilityTotal.toDouble(), 2000);
    EXPECT_EQ(sheet.TotalAssets.toDouble(), 5900);
    EXPECT_EQ(sheet.TotalLiabilities.toDouble(), 2300);
    // Both layouts lead to the same figure: 5900 - 2300 = 3600, and working capital 900 - 300 =
    // 600 plus non-current net 5000 - 2000 = 3000.
    EXPECT_EQ(sheet.NetAssets.toDouble(), 3600);
    EXPECT_EQ(sheet.WorkingCapital.toDouble(), 600);
    EXPECT_EQ(sheet.NonCurrentNet.toDouble(), 3000);
    EXPECT_EQ(sheet.EquityCount, 0);
    EXPECT_EQ(sheet.EquityBalance.toDouble(), 0);
}

TEST(BalanceSheet, ReportsSummingAndBalancingInTurn)
{
    // The callbacks below hold this list by reference, so it is declared before them and shared by
    // all three.
    std::vector<std::string> calls;
    BalanceSheetProgress progress;
    progress.summation = {1, [&](std::int32_t, std::int32_t) { calls.push_back("sum"); }};
    progress.balancing = [&] { calls.push_back("balancing"); };
    progress.profit = {5, [&](std::int32_t, std::int32_t) { calls.push_back("profit"); }};
    const Book book = capitalBook(); // 9 lines
    ComputeBalanceSheet(book, {Jan(31), false}, progress);
    // Nine lines give nine summation calls at the setting 1 and one profit call at the setting 5.
    // Comparing the whole list also fixes the order: summing ends before balancing, and the profit
    // comes last.
    std::vector<std::string> expected(9, "sum");
    expected.push_back("balancing");
    expected.push_back("profit");
    EXPECT_EQ(calls, expected);
}

TEST(BalanceSheet, TotalsBeyondTheCurrencyRangeRaiseOverflow)
{
    Book book = BookBuilder()
                    .account(1, "Contra", AccountType::Other)
                    .account(110, "Cash")
                    .account(120, "Bank")
                    .entry("1", Jan(5), {Dr(110, 1), Dr(120, 1), Cr(1, 2)})
                    .build();
    // This is 2^62, half the 64-bit range. One such amount fits, but two add up to 2^63, one more
    // than the largest value, so Cash and Bank each hold a valid balance and their total does not.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    // The amounts are replaced after build(), on the lines of Cash and Bank, which leaves the
    // entry out of balance; the overflow has to surface regardless.
    book.Lines[0].LineAmount = Currency::fromRaw(big);
    book.Lines[1].LineAmount = Currency::fromRaw(big);
    EXPECT_THROW(ComputeBalanceSheet(book, {Jan(31), false}), CurrencyOverflow);
}

} // namespace
