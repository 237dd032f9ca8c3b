// The statements over a few hundred generated books with every edge a
// real book meets: the trial balance holds every line, the income
// statement agrees with the trial balance's income rows and with the
// balance sheet's profit, and the balance sheet ties.

#include "support/GeneratedBooks.h"

#include "ledger/BalanceSheet.h"
#include "ledger/FolioIndex.h"
#include "ledger/IncomeStatement.h"
#include "ledger/JournalDates.h"
#include "ledger/TrialBalance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::uint32_t Books = 300;
constexpr DateValue Always = std::numeric_limits<DateValue>::lowest();

bool IsIncomeType(std::uint8_t type)
{
    return type == std::uint8_t(AccountType::CostOfGoodsSold) || type == std::uint8_t(AccountType::Revenue) ||
           type == std::uint8_t(AccountType::Expense);
}

// The profit that the trial balance's rows give: the credit balances less
// the debit balances of the rows whose account is of an income type.
__int128 ProfitOfRows(const Book& book, const TrialBalance& trial)
{
    const FolioIndex index(book);
    __int128 profit = 0;
    for (std::int32_t i = 0; i < trial.ListedCount; ++i) {
        const int slot = index.firstSlot(trial.ListedFolio[std::size_t(i)]);
        if (slot >= 0 && IsIncomeType(book.AccType[std::size_t(slot)]))
            profit -= trial.ListedBalance[std::size_t(i)].raw();
    }
    return profit;
}

std::string Text(__int128 value)
{
    return std::to_string(std::int64_t(value));
}

} // namespace

TEST(StatementProperties, EveryStatementTiesOverGeneratedBooks)
{
    int unbalanced = 0, statements = 0;
    for (std::uint32_t seed = 1; seed <= Books; ++seed) {
        const GeneratedBook generated = GenerateBook(seed);
        const Book& book = generated.book;
        unbalanced += generated.balanced ? 0 : 1;
        const DateValue profitStart = DefaultIncomePeriod(book).PeriodStartDate;
        for (DateValue asAt : generated.daysOfInterest) {
            const __int128 journal = JournalDifference(book, Always, asAt);
            for (bool subAccounts : {false, true}) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", as at " << asAt
                                                << (subAccounts ? ", sub-accounts shown" : ", rolled up"));
                ++statements;
                TrialBalanceQuery query;
                query.asAt = asAt;
                query.showSubAccounts = subAccounts;
                const TrialBalance trial = ComputeTrialBalance(book, query);
                __int128 rows = 0, debit = 0, credit = 0;
                for (std::int32_t i = 0; i < trial.ListedCount; ++i) {
                    const std::int64_t balance = trial.ListedBalance[std::size_t(i)].raw();
                    rows += balance;
                    (balance > 0 ? debit : credit) += balance > 0 ? balance : -balance;
                }
                EXPECT_EQ(trial.ListedBalance[std::size_t(trial.ListedCount)].raw(), debit);
                // The debit total less the credit total is the journal's debits less its credits.
                EXPECT_EQ(Text(debit - credit), Text(journal));
                EXPECT_EQ(Text(rows), Text(journal));
                if (generated.balanced) {
                    EXPECT_EQ(Text(debit), Text(credit));
                }

                const IncomeStatementResult income =
                    ComputeIncomeStatement(book, {profitStart, asAt, false, subAccounts});
                EXPECT_EQ(Text(income.NetProfit.raw()), Text(ProfitOfRows(book, trial)));

                const BalanceSheetResult sheet = ComputeBalanceSheet(book, {asAt, subAccounts});
                EXPECT_EQ(sheet.PeriodProfit, income.NetProfit);
                // Net assets against equity, profit and the Other section: apart
                // only by the journal's own difference, so equal in a balanced book.
                const __int128 apart = __int128(sheet.NetAssets.raw()) - sheet.EquityBalance.raw() - sheet.OtherTotal.raw();
                EXPECT_EQ(Text(apart), Text(journal));
                if (generated.balanced) {
                    EXPECT_EQ(sheet.NetAssets, sheet.EquityBalance + sheet.OtherTotal);
                }
            }
        }
        if (HasFailure())
            break; // one book's failures are enough to read
    }
    // The generator reaches both kinds of book.
    EXPECT_GT(unbalanced, 0);
    EXPECT_LT(unbalanced, int(Books));
    EXPECT_EQ(statements, int(Books) * 6 * 2);
}
