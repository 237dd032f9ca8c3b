#pragma once
// The balance sheet's figures as at a date: the five sections of account
// rows by the classification of account types and signs, their totals and
// the profit of the period from the first line date to the as-at date.
// This is the computation behind Balance_Sheet::BalanceMainLOAD; each sheet
// keeps the result, its own profit included, for its drawing and documents.

#include "core/Currency.h"
#include "core/DateValue.h"
#include "ledger/AccountBalances.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct Book;

struct SectionItem {
    QString ItemName;    // the account's name
    Currency ItemAmount; // the amount shown; never 0
    Currency ItemFolio;  // the folio whose lines the row holds, one outside the chart (or 0) included
    // Rows are equal by what they show.
    friend bool operator==(const SectionItem& a, const SectionItem& b)
    {
        return a.ItemName == b.ItemName && a.ItemAmount == b.ItemAmount;
    }
};

struct BalanceSheetInput {
    DateValue AsAtDate = 0;   // lines dated on or before it count; no lower bound
    bool SubAccounts = false; // ticked: each sub-account listed under its own folio
};

// Called while the computation runs: `summation` every step lines of the
// balances, `balancing` once before the period profit, `profit` every step
// lines of the profit's part (taken from the balances when they hold the
// same lines, at once, so its steps then follow one another directly).
struct BalanceSheetProgress {
    BalanceProgress summation;
    std::function<void()> balancing;
    BalanceProgress profit;
};

// Sections are 0-based and in chart order (the window's entry k is element
// k - 1). Every figure lies in the Currency range.
struct BalanceSheetResult {
    DateValue AsAtDate = 0;

    std::vector<SectionItem> CurrentAssetItems;
    std::vector<SectionItem> CurrentLiabilityItems;
    std::vector<SectionItem> NonCurrentAssetItems;
    std::vector<SectionItem> NonCurrentLiabilityItems;
    std::vector<SectionItem> EquityItems;
    // Balances of the accounts of type Other (folio 1, "Balance b/f", among
    // them) and of lines on folios the chart does not hold, credit less
    // debit as capital: the sheet leaves none of the journal out.
    std::vector<SectionItem> OtherItems;
    std::int32_t CurrentAssetCount = 0;
    std::int32_t CurrentLiabilityCount = 0;
    std::int32_t NonCurrentAssetCount = 0;
    std::int32_t NonCurrentLiabilityCount = 0;
    std::int32_t EquityCount = 0;
    std::int32_t OtherCount = 0;

    // Section totals (CA, CL, NCA, NCL, EQ) and the grand totals of both layouts.
    Currency CurrentAssetTotal;
    Currency CurrentLiabilityTotal;
    Currency NonCurrentAssetTotal;
    Currency NonCurrentLiabilityTotal;
    Currency EquityTotal;         // without the profit
    Currency TotalAssets;         // CA + NCA
    Currency TotalLiabilities;    // CL + NCL
    Currency NetAssets;           // (CA + NCA) - (CL + NCL)
    Currency WorkingCapital;      // CA - CL
    Currency NonCurrentNet;       // NCA - NCL
    Currency EquityBalance;       // EQ + PeriodProfit
    Currency OtherTotal;          // the Other section; the sheet ties: NetAssets = EquityBalance + OtherTotal

    // The income statement's net from the lowest line date to the as-at
    // date, sub-accounts rolled up or not as the sheet's own tick; a loss
    // is negative.
    DateValue ProfitStartDate = 0;
    Currency PeriodProfit;
};

// Sums the lines dated on or before AsAtDate (by their whole day) per chart
// slot as AccountBalances books them: a line goes to the first slot of its
// folio when SubAccounts, else of its folio's whole part, or of its own
// folio when the chart has no such control account or the control account
// is drawn in another section (StatementSection). Then lists in chart
// order each slot that lines are booked to, once, by type and sign:
//   current asset: D - C > 0 current assets, < 0 current liabilities (C - D);
//   current liability: C - D > 0 current liabilities, < 0 current assets (D - C);
//   non-current asset D - C, non-current liability C - D, capital C - D, either sign;
//   other: the Other section, C - D, either sign;
//   cost of goods sold, revenue and expense: through the period profit.
// Lines on folios the chart does not hold follow in the Other section, a
// row per folio named by UnknownFolioItemName. No zero amount is kept.
// Throws CurrencyOverflow when a figure leaves the range.
BalanceSheetResult ComputeBalanceSheet(const Book& book, const BalanceSheetInput& input,
                                       const BalanceSheetProgress& progress = {});

// The as-at date of a new balance sheet: the latest line date of the
// journal, 0 for an empty journal.
DateValue DefaultAsAtDate(const Book& book);
