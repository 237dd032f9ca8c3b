// Where the statements book a line whatever the chart's blank slots and
// sub-account types hold: a line without an account on the "No account"
// row, a sub-account drawn in another section than its control account on
// a row of its own.

#include "ledger/BalanceSheet.h"
#include "ledger/FolioIndex.h"
#include "ledger/IncomeStatement.h"
#include "ledger/LedgerFolios.h"
#include "ledger/TrialBalance.h"
#include "support/JournalBuilder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The entries, the as-at date and both ends of the income period share this one day, so the three
// statements cover the same lines.
const DateValue RuleDay = Day(2024, 1, 5);

// The trial balance as "name:balance" rows.
QString TrialRows(const Book& book, bool showSub)
{
    TrialBalanceQuery query;
    query.asAt = RuleDay;
    query.showSubAccounts = showSub;
    const TrialBalance trial = ComputeTrialBalance(book, query);
    const FolioIndex index(book);
    QStringList rows;
    for (std::int32_t i = 0; i < trial.ListedCount; ++i) {
        // Accounts without movement are left out, so the expected text names just the rows that
        // received an amount. A debit prints as positive and a credit as negative.
        if (!trial.ListedBalance[std::size_t(i)].isZero())
            rows << StatementRowName(book, index, trial.ListedFolio[std::size_t(i)]) + QLatin1Char(':') +
                        trial.ListedBalance[std::size_t(i)].toPlainText();
    }
    return rows.join(QLatin1Char(' '));
}

// A blank slot (folio 0, no name) holding `type`, as a chart editor's
// Delete leaves it, at `slot`.
Book WithBlankSlot(Book book, int slot, AccountType type)
{
    const std::int16_t top = std::max<std::int16_t>(book.AccountTop, std::int16_t(slot));
    book.resizeChart(top);
    // Runs from the top down so each account is copied before its slot is overwritten; the other
    // direction would smear one account over the rest. Folio, name and type move together because
    // the three arrays are matched by index.
    for (int s = book.AccountTop; s > slot; --s) {
        book.AccFolio[std::size_t(s)] = book.AccFolio[std::size_t(s - 1)];
        book.AccName[std::size_t(s)] = book.AccName[std::size_t(s - 1)];
        book.AccType[std::size_t(s)] = book.AccType[std::size_t(s - 1)];
    }
    book.AccountTop = std::int16_t(book.AccountTop + (slot <= book.AccountTop ? 1 : 0));
    book.resizeChart(book.AccountTop);
    book.AccFolio[std::size_t(slot)] = Currency();
    book.AccName[std::size_t(slot)] = QString();
    // Folio and name are cleared but a type remains, which is the trap: a lookup of folio 0 could
    // land on this slot and book the line by its leftover type.
    book.AccType[std::size_t(slot)] = std::uint8_t(type);
    return book;
}

// The single entry debits Cash and credits folio 0, the folio a blank slot holds too. Capital and
// Sales carry no amount, so a figure on either would be a misplaced line.
Book CashCapitalSales()
{
    return BookBuilder()
        .account(110, "Cash")
        .account(300, "Capital", AccountType::CapitalEquity)
        .account(400, "Sales", AccountType::Revenue)
        .entry("1", RuleDay, {Dr(110, 100), Cr(0, 100)})
        .build();
}

} // namespace

TEST(StatementRowRules, ALineWithoutAnAccountStandsOnTheNoAccountRowWhateverBlankSlotsTheChartHolds)
{
    // The slots cover the front, middle and end of the three-account chart. If the credit were
    // booked to a blank slot of revenue or expense type, it would turn up as a profit of 100.
    const struct {
        const char* name;
        Book book;
    } cases[] = {
        {"no blank slot", CashCapitalSales()},
        {"a blank slot at the end", WithBlankSlot(CashCapitalSales(), 3, AccountType::CurrentAsset)},
        {"a blank slot first", WithBlankSlot(CashCapitalSales(), 0, AccountType::CurrentAsset)},
        {"a blank slot left with the revenue type", WithBlankSlot(CashCapitalSales(), 2, AccountType::Revenue)},
        {"a blank slot left with the expense type", WithBlankSlot(CashCapitalSales(), 3, AccountType::Expense)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool showSub : {false, true}) {
            EXPECT_EQ(TrialRows(c.book, showSub), QStringLiteral("Cash:100 No account:-100"));
            const IncomeStatementResult income = ComputeIncomeStatement(c.book, {RuleDay, RuleDay, false, showSub});
            EXPECT_EQ(income.NetProfit, Currency());
            EXPECT_EQ(income.RevenueCount + income.ExpenseCount, 0);
            const BalanceSheetResult sheet = ComputeBalanceSheet(c.book, {RuleDay, showSub});
            // Stops the test before OtherItems[0] is read from an empty list. The trial balance's
            // -100 stands here as +100 because the section is added to equity: net assets 100 =
            // equity 0 + other 100.
            ASSERT_EQ(sheet.OtherCount, 1);
            EXPECT_EQ(sheet.OtherItems[0].ItemName, QStringLiteral("No account"));
            EXPECT_EQ(sheet.OtherItems[0].ItemAmount, Currency::fromInt(100));
            EXPECT_EQ(sheet.NetAssets, sheet.EquityBalance + sheet.OtherTotal);
        }
    }
}

// Rolled up, a sub-account drawn in another section of the statements than
// its control account (across the profit line, or in another section on
// the same side) keeps a row of its own, so both views give one profit,
// one gross profit, one working capital and one equity.
TEST(StatementRowRules, ASubAccountOfAnotherSectionKeepsARowOfItsOwnSoBothViewsGiveOneStatement)
{
    using T = AccountType;
    // Cash takes a debit of 60 and Cash.1 a credit of 40, so a merged row reads 60 - 40 = 20. Rows
    // follow the order in which the accounts are added to the book below, Sales ahead of Capital,
    // not the order of their folios.
    const char* const ownRow = "Cash:60 Cash.1:-40 Sales:-60 Capital:40";
    const struct {
        const char* name;
        AccountType control, sub;
        const char* rolledUp; // the trial balance's rows, sub-accounts rolled up
        double profit;        // in both views
    } cases[] = {
        {"an income sub-account under an asset control", T::CurrentAsset, T::Revenue, ownRow, 100},
        {"an asset sub-account under an expense control", T::Expense, T::CurrentAsset, ownRow, 0},
        {"a non-current asset sub-account under a current asset", T::CurrentAsset, T::NonCurrentAsset, ownRow, 60},
        {"a capital sub-account under a current asset", T::CurrentAsset, T::CapitalEquity, ownRow, 60},
        {"a non-current liability sub-account under a current liability", T::CurrentLiability,
         T::NonCurrentLiability, ownRow, 60},
        {"a cost-of-goods-sold sub-account under an expense", T::Expense, T::CostOfGoodsSold, ownRow, 40},
        {"a revenue sub-account under an expense", T::Expense, T::Revenue, ownRow, 40},
        {"a current liability sub-account under a current asset rolls up", T::CurrentAsset, T::CurrentLiability,
         "Cash:20 Sales:-60 Capital:40", 60},
        {"an expense sub-account under an expense rolls up", T::Expense, T::Expense, "Cash:20 Sales:-60 Capital:40",
         40},
    };
    // Profit is the Sales credit of 60 plus what Cash and Cash.1 bring by type. A revenue
    // sub-account under an asset gives 60 + 40 = 100, an asset one under an expense 60 - 60 = 0,
    // and an expense pair 60 - (60 - 40) = 40.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Book book = BookBuilder()
                              .account(110, "Cash", c.control)
                              .sub(1, "Cash.1", c.sub)
                              .account(400, "Sales", AccountType::Revenue)
                              .account(300, "Capital", AccountType::CapitalEquity)
                              .entry("1", RuleDay, {Dr(110, 60), Cr(400, 60)})
                              .entry("2", RuleDay, {Dr(300, 40), Cr(110.1, 40)})
                              .build();
        EXPECT_EQ(TrialRows(book, false), QString::fromLatin1(c.rolledUp));
        // The view with sub-accounts shown is the yardstick, since it merges nothing. Profit alone
        // can't reveal a wrong merge on one side of the profit line: folding a non-current asset
        // into a current one leaves profit at 60 but moves working capital from 60 to 20.
        const IncomeStatementResult shown = ComputeIncomeStatement(book, {RuleDay, RuleDay, false, true});
        const BalanceSheetResult shownSheet = ComputeBalanceSheet(book, {RuleDay, true});
        for (bool showSub : {false, true}) {
            SCOPED_TRACE(showSub ? "sub-accounts shown" : "rolled up");
            const IncomeStatementResult income = ComputeIncomeStatement(book, {RuleDay, RuleDay, false, showSub});
            EXPECT_EQ(income.NetProfit.toDouble(), c.profit);
            EXPECT_EQ(income.GrossProfit, shown.GrossProfit);
            const BalanceSheetResult sheet = ComputeBalanceSheet(book, {RuleDay, showSub});
            EXPECT_EQ(sheet.PeriodProfit, income.NetProfit);
            EXPECT_EQ(sheet.NetAssets, sheet.EquityBalance + sheet.OtherTotal);
            EXPECT_EQ(sheet.WorkingCapital, shownSheet.WorkingCapital);
            EXPECT_EQ(sheet.NonCurrentNet, shownSheet.NonCurrentNet);
            EXPECT_EQ(sheet.EquityTotal, shownSheet.EquityTotal);
            EXPECT_EQ(sheet.OtherTotal, shownSheet.OtherTotal);
        }
    }
}
