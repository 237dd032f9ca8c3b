#pragma once
// The trial balance as its documents read it (clipboard copy, page, sheet,
// files, e-mail draft): plain values filled from the window's last
// computation, so that every document is a pure function of them.

#include "core/AmountFormat.h"
#include "core/Currency.h"
#include "core/DateStyle.h"
#include "core/DateValue.h"

#include <QString>
#include <vector>

struct TrialBalanceRow {
    Currency folio;   // the listed key (the folio, or its whole part when rolled up)
    QString name;     // the account name of that folio, or what the lines are when no account has it
    Currency balance; // debits less credits: above zero a debit, below a credit
};

struct TrialBalanceDocument {
    QString businessName;
    QString fontName;  // the program's font, for the sheet
    DateValue asAtDate = 0;
    int decimals = 2;  // the book's decimals of the trial balance
    std::vector<TrialBalanceRow> rows; // in list order, zero balances included
    Currency debitTotal;  // the sum of the debit balances
    Currency creditTotal; // the sum of the credit balances, without sign
    NumberChars chars;    // the characters the window writes numbers with
};

struct TrialBalanceTotals {
    Currency debit;
    Currency credit;
};
// The two column totals of the rows. Throws CurrencyOverflow when one
// leaves the currency range, so that no document shows a wrong figure.
TrialBalanceTotals SumTrialBalance(const std::vector<TrialBalanceRow>& rows);

// An amount as every document writes it: the absolute value with the
// document's decimals, a leading zero and the grouping of `chars`.
QString TrialBalanceAmountText(Currency amount, int decimals, NumberChars chars);

// "Trial Balance as" and the as-at date written "dd mmmm yyyy".
QString TrialBalanceTitle(DateValue asAtDate, DateUse use = DateUse::Screen);
