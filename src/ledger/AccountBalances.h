#pragma once
// Debit and credit totals of every account over a date range, in one pass
// over the journal (a long one shared among a few threads): the sums under
// the trial balance, the income statement, the balance sheet and the
// ledgers' brought-forward balances.

#include "core/Currency.h"
#include "core/DateValue.h"
#include "ledger/FolioIndex.h"
#include "ledger/JournalDates.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct Book;

// Whether a sub-account (110.1, 110.25 under 110) keeps its own totals or
// is rolled into its control account, the account whose folio is the
// sub-account's whole part.
enum class SubAccounts { Separate, RolledUp };

struct BalanceQuery {
    std::optional<DateValue> from; // first day counted; none = from the first line
    std::optional<DateValue> to;   // last day counted; none = to the last line
    SubAccounts subAccounts = SubAccounts::Separate;
    // Also take the journal's date range (JournalDates) in the same walk,
    // for a caller that needs both without walking the journal twice.
    bool journalDates = false;
};

// Sums of money in 128 bits: a million lines of the largest amounts cannot overflow them.
struct AccountTotals {
    __int128 debit = 0;
    __int128 credit = 0;

    __int128 balance() const { return debit - credit; } // above 0: a debit balance
    friend bool operator==(const AccountTotals&, const AccountTotals&) = default;
};

// Called every `step` journal lines with the lines walked so far and the
// journal's line count; a step of 0 or less never calls.
struct BalanceProgress {
    std::int32_t step = 0;
    std::function<void(std::int32_t walked, std::int32_t total)> report;
};

// The lines of a folio that no chart slot holds (nor, rolled up, its
// control account): counted apart, so that no statement loses them.
struct UnknownFolioTotals {
    Currency folio; // the lines' own folio (0: lines without an account)
    AccountTotals totals;
    friend bool operator==(const UnknownFolioTotals&, const UnknownFolioTotals&) = default;
};

// Totals per chart slot. A line is booked to the first slot whose folio
// equals its folio exactly; rolled up, to the first slot of its folio's
// whole part (its control account), or to its own slot when the chart has
// no control account for it (an orphan sub-account keeps a row of its own)
// or it is drawn in another section of the statements than its control
// account (StatementSection: so a roll-up never moves a figure from one
// section to another, nor across the profit line): a sub-account typed
// so, or a sub-folio outside the chart (counted with the balance sheet's
// Other) under an account of any other section. A line booked to no slot,
// a line without an account (folio 0) always, is counted in `unknown`
// under its own folio.
struct AccountBalanceTable {
    FolioIndex index;
    std::vector<AccountTotals> perSlot; // 0 .. index.slotCount() - 1
    std::vector<UnknownFolioTotals> unknown; // in ascending folio order
    SubAccounts subAccounts = SubAccounts::Separate;
    // What JournalDates gives for the walked book, when the query asked for it.
    std::optional<JournalDateRange> journalDates;

    // The slot that a line on `folio` is booked to; -1 when none.
    int bookingSlot(Currency folio) const;
    // The totals of the slot that a line on `folio` is booked to; zeros when none.
    AccountTotals atFolio(Currency folio) const;
};

// The slot that a line on `folio` is booked to by the rule above; -1 when none.
int BookingSlot(const FolioIndex& index, Currency folio, SubAccounts subAccounts);

// Walks lines 0 .. LastLine once, each by its whole day (a time of day on
// a line's date never moves it out of its day). Only debit (kind 1) and
// credit (kind 2) lines count; a line of any other kind is neither.
AccountBalanceTable AccountBalances(const Book& book, const BalanceQuery& query, const BalanceProgress& progress = {});
