#pragma once
// The running-balance ledger of one account between two dates: a brought-
// forward row when the journal holds lines dated before the start, then one
// row per contra line of each of the account's lines in the range, each
// with its share as a debit or a credit and the balance after it. The
// statement of account, its page, printout and exports read the same rows.

#include "core/Book.h"
#include "core/Currency.h"
#include "core/DateValue.h"
#include "ledger/TAccountLedger.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The rows as seven parallel arrays, rows 0 .. RowCount - 1, each array
// holding exactly RowCount cells.
struct LedgerRows {
    std::vector<std::int32_t> RowLine; // the account's own journal line; 0 for the b/f row
    std::vector<DateValue> RowDate;
    std::vector<EntryNumber> RowId;       // the line's entry number, as stored; blank for the b/f row
    std::vector<Currency> RowContraFolio; // 1 for the b/f row
    std::vector<Currency> RowDebit;
    std::vector<Currency> RowCredit;
    std::vector<Currency> RowBalance; // debits add, credits subtract
    std::int32_t RowCount = 0;

    // The entry number of row r without its surrounding blanks ("" for the b/f row).
    QString id(std::int32_t r) const { return RowId[std::size_t(r)].trimmed(); }

    void reserve(std::size_t rows);
    // Empties the arrays, keeping their memory for the next build.
    void clear();
    void append(std::int32_t line, DateValue date, const EntryNumber& id, Currency contra, Currency debit,
                Currency credit, Currency balance);
};

struct RunningBalanceQuery {
    QString accountName; // the account, by its name in the chart
    DateValue start = 0; // LedgerStartDate
    DateValue end = 0;   // LedgerEndDate; the two are exchanged when end < start
    bool audit = false;  // reconciled lines give no rows (they still count before the start)
    // The account by its folio, as the view chose it; none: the folio of the
    // first account named accountName. Two accounts of one name (an old
    // file's) are told apart by this alone.
    std::optional<Currency> folio = std::nullopt;
};

// Why a build stopped before the end of the journal; the rows made before
// the line it stopped at stay.
enum class RunningBalanceStop {
    None,
    OutOfMemory,     // "Out of Memory..."
    ProcessingError, // "Stopping due to Processing error": a share or balance left the currency range
};

struct RunningBalanceLedger {
    LedgerRows rows;
    Currency LedgerAccount; // the folio of the chosen name; 0 for a name not in the chart
    DateValue LedgerStartDate = 0;
    DateValue LedgerEndDate = 0;
    bool hasBroughtForward = false;
    RunningBalanceStop stop = RunningBalanceStop::None;
};

// Builds the ledger. The brought-forward balance adds the account's own
// lines (its exact folio, reconciled or not) dated before the start; the
// rows take its own lines inside the range (without the reconciled ones in
// an audit), each split over the other side of its entry by ContraShares.
// A name not in the chart has no lines. Never throws.
RunningBalanceLedger BuildRunningBalance(const Book& book, const RunningBalanceQuery& query,
                                         const TAccountProgress& progress = {});
// The same into a ledger whose arrays are reused: a window's rebuilds write
// into memory it already holds instead of touching fresh pages each time.
void BuildRunningBalance(const Book& book, const RunningBalanceQuery& query, RunningBalanceLedger& ledger,
                         const TAccountProgress& progress = {});

// Reverses rows 0 .. RowCount - 1 in all seven arrays; balances stay with
// their rows.
void ReverseLedgerRows(LedgerRows& rows);

// The scroll range a build sets: RowCount - 13 above 12 rows, else 0.
std::int32_t BuildScrollMax(std::int32_t rowCount);
