#pragma once
// The income statement's figures for a period: the revenue, cost-of-goods-
// sold and expense accounts with their amounts, the section totals and the
// net. This is the computation behind Income_Statement::Form_Activate2; the
// balance sheet and the period close run it too, so it reads no window.

#include "core/Currency.h"
#include "core/DateValue.h"
#include "ledger/AccountBalances.h"

#include <QString>
#include <cstdint>
#include <vector>

struct Book;

struct IncomeStatementInput {
    DateValue PeriodStartDate = 0; // first day counted
    DateValue PeriodEndDate = 0;   // last day counted
    bool CarryForwardRun = false;  // every line counts, whatever its date
    bool IncludeSubAccounts = false; // ticked: each sub-account under its own folio
};

// Rows are 0-based and in chart order (the window's row k is element k - 1);
// no listed amount is 0. Every figure lies in the Currency range.
struct IncomeStatementResult {
    DateValue PeriodStartDate = 0;
    DateValue PeriodEndDate = 0;

    std::vector<QString> RevenueNames;   // type 5 accounts
    std::vector<Currency> RevenueAmounts; // credits - debits
    std::vector<QString> CogsNames;      // type 4 accounts
    std::vector<Currency> CogsAmounts;    // debits - credits
    std::vector<QString> ExpenseNames;   // type 6 accounts
    std::vector<Currency> ExpenseAmounts; // debits - credits
    std::int32_t RevenueCount = 0;
    std::int32_t CogsCount = 0;
    std::int32_t ExpenseCount = 0;

    Currency RevenueTotal;
    Currency CogsTotal;
    Currency GrossProfit;  // RevenueTotal - CogsTotal
    Currency ExpenseTotal;
    Currency NetProfit;    // GrossProfit - ExpenseTotal; a loss is negative
};

// Books every counted line (its whole day within both ends, included, or
// any line while CarryForwardRun) to a chart slot as AccountBalances does:
// the first slot of the line's folio when IncludeSubAccounts, else of its
// whole part, so a sub-account's lines go to its control account, or stay
// on the sub-account's own slot when the chart has no control account or
// the control account is drawn in another section (StatementSection).
// Debit (kind 1) and credit (kind 2) lines count. Lines on folios the chart
// does not hold have no type and no place here: the balance sheet lists
// them. Throws CurrencyOverflow when an amount or a total leaves the
// Currency range.
IncomeStatementResult ComputeIncomeStatement(const Book& book, const IncomeStatementInput& input,
                                             const BalanceProgress& progress = {});

// The same statement from balances already summed over the input's period
// in its sub-account mode (a caller that has them walks the journal once).
IncomeStatementResult IncomeStatementOfBalances(const Book& book, const IncomeStatementInput& input,
                                                const AccountBalanceTable& table);

// The default period of a freshly opened income statement: the lowest and
// the highest line date of the journal; 0 to 0 for an empty journal.
IncomeStatementInput DefaultIncomePeriod(const Book& book);
