#pragma once
// The trial balance of a book at an as-at date: one row per distinct
// account key in chart order (the folio, or its whole part when
// sub-accounts are rolled up and the chart holds that control account),
// each with its debit total minus its credit total over the lines dated on
// or before the date, then a row per folio that the chart does not hold,
// and the debit total of the statement after the last row. Every debit and
// credit line up to the date is in a row, so the debit total less the
// credit total is the journal's debits less its credits. One pass over the
// journal.

#include "core/Currency.h"
#include "core/DateValue.h"

#include <cstdint>
#include <functional>
#include <vector>

struct Book;

struct TrialBalance {
    DateValue AsAtDate = 0;
    // The key of each row, 0 .. ListedCount - 1.
    std::vector<Currency> ListedFolio;
    // Each row's balance (above 0 a debit balance), then the sum of the
    // positive balances at ListedCount.
    std::vector<Currency> ListedBalance{Currency()};
    std::int32_t ListedCount = 0;
};

struct TrialBalanceQuery {
    DateValue asAt = 0;
    bool showSubAccounts = false;
    // Called every `progressStep` journal lines (none when 0 or less).
    std::int32_t progressStep = 0;
    std::function<void()> progress;
};

// Throws CurrencyOverflow when a balance, the debit total or the credit
// total lies beyond the range of Currency.
TrialBalance ComputeTrialBalance(const Book& book, const TrialBalanceQuery& query);
