#pragma once
// The two period-close rebuilds of the journal, book in and a new journal
// (or a refusal) out, never touching the book: balances brought forward
// (every account's balance as an opening entry against folio 1) and
// accounts carried over (the balance-sheet accounts brought forward, the
// income accounts closed and the period's net shared among the capital
// accounts by their capital ratio). The caller swaps the journal in whole.

#include "core/Book.h"
#include "core/Currency.h"
#include "core/DateValue.h"

#include <QString>
#include <optional>
#include <vector>

// The folio every opening entry is made against.
inline constexpr double BroughtForwardFolio = 1;

struct NewJournal {
    std::vector<EntryLine> Lines;
    std::vector<EntryNumber> LineId; // parallel to Lines
};

enum class PeriodCloseRefusal {
    None,
    UnknownFolios,    // lines with an amount on folio 0 or on a folio of no chart slot
    NoCapitalBalance, // a net to share and no capital account with a credit balance to share it
    Overflow,         // a balance or a share beyond the Currency range
    OutOfMemory,      // the new journal did not fit in memory
};

struct PeriodCloseResult {
    PeriodCloseRefusal refusal = PeriodCloseRefusal::None;
    std::vector<Currency> unknownFolios; // with UnknownFolios, each once, in journal order
    // The new journal; none when there is nothing to write (brought forward
    // then starts an empty entry, carried over keeps the journal).
    std::optional<NewJournal> journal;
    Currency netDistributed; // carried over: the net of every line shared out (with NoCapitalBalance: the net)

    bool refused() const { return refusal != PeriodCloseRefusal::None; }
};

// Per chart slot, in chart order, each folio from its first slot (empty
// slots skipped): a non-zero balance over every line (debits minus credits,
// by exact folio) becomes a two-line entry dated `today`, numbered "B/D",
// the debit side on the account for a debit balance (on folio 1 for a
// credit balance), the second line noted 272 "Balance Brought / Forward".
PeriodCloseResult BringBalancesForward(const Book& book, DateValue today);

// The balances of every account other than cost of goods sold, revenue and
// expense carried as in BringBalancesForward but unnumbered and dated with
// the journal's last line; then, when the net of every line (the income
// statement with each sub-account under its own folio and type) is not 0,
// a pair per capital account with a credit balance: its share of the net
// by that balance over the sum of those balances, computed exactly in
// integers and given in whole cents by largest remainder (each share within
// a cent of its exact value, never of the other sign than the net, the
// shares adding up to the net exactly), against folio 1, noted 273
// "Profit / Loss Distribution" (a profit credits the capital account with
// the share, a loss debits it; a share of 0 writes no pair). Capital
// accounts with a debit balance (drawings, an overdrawn partner) take no
// share. Folio 1 so nets to what the journal's own imbalance left on it. A
// net with no capital credit balance to share it is refused.
PeriodCloseResult CarryAccountsOver(const Book& book);

// The message of a refusal, its reason first: the folios of lines outside
// the chart, no capital credit balance, a balance beyond the range, memory
// run out.
QString PeriodCloseRefusalMessage(const PeriodCloseResult& result);

// The question a period close asks before anything changes when the
// journal's debits and credits (lines of kind 1 and 2, every date) differ:
// which side is larger and by how much, and that folio 1 takes the
// difference. Nothing for a balanced journal.
std::optional<QString> UnbalancedJournalQuestion(const Book& book, QChar decimalChar);
