/*
 * Builds the statement from balances per chart slot. The input is turned into a balance query, the
 * balances are summed over the journal, and each slot's net amount is then filed under revenue,
 * cost of goods sold or expenses by its account type. A caller that already holds the balances
 * enters at the second step. Totals are summed in 128 bits and pass through CheckedCurrency only
 * when they are stored.
 */
#include "ledger/IncomeStatement.h"

#include "core/Book.h"
#include "ledger/CheckedCurrency.h"
#include "ledger/JournalDates.h"

namespace {

// Adds a row when its amount is not 0.
void listRow(std::vector<QString>& names, std::vector<Currency>& amounts, const QString& name, __int128 amount,
             __int128& total)
{
    // An account whose debits and credits cancel out gets no row, and leaving it out cannot change
    // the total.
    if (amount == 0)
        return;
    names.push_back(name);
    amounts.push_back(CheckedCurrency(amount));
    total += amount;
}

} // namespace

IncomeStatementResult ComputeIncomeStatement(const Book& book, const IncomeStatementInput& input,
                                             const BalanceProgress& progress)
{
    BalanceQuery query;
    // A carry-forward run leaves the query's dates at their defaults, yet the result still reports
    // the dates of the input.
    if (!input.CarryForwardRun) {
        query.from = input.PeriodStartDate;
        query.to = input.PeriodEndDate;
    }
    query.subAccounts = input.IncludeSubAccounts ? SubAccounts::Separate : SubAccounts::RolledUp;
    return IncomeStatementOfBalances(book, input, AccountBalances(book, query, progress));
}

IncomeStatementResult IncomeStatementOfBalances(const Book& book, const IncomeStatementInput& input,
                                                const AccountBalanceTable& table)
{
    IncomeStatementResult result;
    result.PeriodStartDate = input.PeriodStartDate;
    result.PeriodEndDate = input.PeriodEndDate;
    __int128 revenue = 0, cogs = 0, expenses = 0;
    // The slots of the table index the book's names and types here, so the table must have been
    // built from this same chart.
    for (int slot = 0; slot < table.index.slotCount(); ++slot) {
        const AccountTotals& sums = table.perSlot[std::size_t(slot)];
        const QString& name = book.AccName[std::size_t(slot)];
        switch (AccountType(book.AccType[std::size_t(slot)])) {
        case AccountType::CostOfGoodsSold:
            listRow(result.CogsNames, result.CogsAmounts, name, sums.debit - sums.credit, cogs);
            break;
        // Revenue grows on the credit side, so the subtraction is reversed: credits of 500 and
        // debits of 20 list 480, and more debits than credits list a negative amount.
        case AccountType::Revenue:
            listRow(result.RevenueNames, result.RevenueAmounts, name, sums.credit - sums.debit, revenue);
            break;
        case AccountType::Expense:
            listRow(result.ExpenseNames, result.ExpenseAmounts, name, sums.debit - sums.credit, expenses);
            break;
        // Slots of other types belong to no section here and are passed over.
        default:
            break;
        }
    }
    result.RevenueCount = std::int32_t(result.RevenueNames.size());
    result.CogsCount = std::int32_t(result.CogsNames.size());
    result.ExpenseCount = std::int32_t(result.ExpenseNames.size());
    result.RevenueTotal = CheckedCurrency(revenue);
    result.CogsTotal = CheckedCurrency(cogs);
    result.GrossProfit = CheckedCurrency(revenue - cogs);
    result.ExpenseTotal = CheckedCurrency(expenses);
    // Worked out from the wide sums: revenue 1000, goods 600 and expenses 500 give a gross profit
    // of 400 and a net of -100.
    result.NetProfit = CheckedCurrency(revenue - cogs - expenses);
    return result;
}

IncomeStatementInput DefaultIncomePeriod(const Book& book)
{
    IncomeStatementInput input;
    if (const std::optional<JournalDateRange> dates = JournalDates(book)) {
        input.PeriodStartDate = dates->lowest;
        input.PeriodEndDate = dates->highest;
    }
    return input;
}
