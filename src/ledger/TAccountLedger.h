#pragma once
// The T-account of one account between two dates: the debit rows on one
// side and the credit rows on the other, each row the contra account of one
// contra line with its share of the account line's amount ("Balance b/f"
// for a line with no account on the other side), a brought-
// forward row at the top of both sides, a balancing c/d row at the end of
// the smaller side, and the two totals. One pass over the journal.

#include "core/Book.h"
#include "core/Currency.h"
#include "core/DateValue.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One side of the T as parallel arrays. Rows 0 .. Count - 1 are valid. After
// a build each array has Rows() + 1 cells, Rows() being the side's rows
// before the c/d row: the c/d row occupies the last cell on the side that
// has it, and on the other side that cell is an empty spare.
struct TAccountSide {
    std::vector<DateValue> Dates;
    std::vector<QString> Texts;
    std::vector<Currency> Amounts;
    std::vector<std::int32_t> Lines; // the account's own journal line; 0 for b/f and c/d
    std::int32_t Count = 0;
    // The sum of the rows including the brought-forward amount, excluding c/d.
    Currency Total;
    Currency BroughtForward;

    // The rows the sort may reorder: all but the c/d row and the spare.
    std::int32_t sortableRows() const { return std::int32_t(Dates.size()) - 1; }
};

// What to build.
struct TAccountQuery {
    QString accountName;   // the account, by its name in the chart
    DateValue start = 0;   // LedgerStartDate
    DateValue end = 0;     // LedgerEndDate; the two are exchanged when end < start
    bool audit = false;    // leave reconciled lines out
    bool unmasked = false; // name contra sub-accounts by their own name in a main account's ledger
    // The account by its folio, as the view chose it; none: the folio of the
    // first account named accountName. Two accounts of one name (an old
    // file's) are told apart by this alone.
    std::optional<Currency> folio = std::nullopt;
};

// Why a build stopped before the end of the journal: the rows gathered
// before the line it stopped at are balanced and totalled all the same.
enum class TAccountStop {
    None,
    OutOfMemory,     // "Out of Memory..."
    ProcessingError, // "Stopping due to Processing error": a sum or share left the currency range
};

enum class TAccountSideKind { None, Debit, Credit };

struct TAccountLedger {
    TAccountSide Debit;
    TAccountSide Credit;
    Currency LedgerAccount;   // the chosen folio cut to its roll-up places
    Currency ChosenFolio;     // the folio of the chosen name, uncut (0 for an unknown name)
    int places = 0;           // 4 for a sub-account, 0 for a main account
    DateValue LedgerStartDate = 0;
    DateValue LedgerEndDate = 0;
    bool hasBroughtForward = false;
    TAccountSideKind carriedDownSide = TAccountSideKind::None; // the side holding the c/d row
    Currency carriedDown;     // the c/d amount: the difference of the totals
    std::int32_t MaxRows = 0; // the larger of the two counts
    TAccountStop stop = TAccountStop::None;

    // The larger of the two totals: what both total captions show.
    Currency shownTotal() const;
};

// "Balance b/f", "Balance c/d" and the text of a brought-forward row whose
// sum is 0.
QString BroughtForwardText();
QString CarriedDownText();
inline const QString& ZeroBroughtForwardText()
{
    static const QString text = QStringLiteral("   ");
    return text;
}

// Called once every `progressStep` journal lines (at lines 0, step, 2 step ...).
struct TAccountProgress {
    std::int32_t progressStep = 1;
    std::function<void()> step;
};

// Builds the T-account. A main account's T takes in its sub-accounts as the
// statements roll them up (one drawn in another section of the statements
// keeps out). A debit line of the account dated within the range
// adds one debit row per contra line, a credit line one credit row; lines
// dated before the start add to the brought-forward sums. The brought-
// forward rows are made whenever some journal line is dated before the
// start. Sums run in 128 bits, so a total may leave the currency range on
// the way. Never throws: when a figure to show (a share, a total, a b/f or
// the c/d amount) leaves the range, the ledger ends before the line where a
// sum first left it; memory that runs out ends the walk at its line
// (`stop` says which).
TAccountLedger BuildTAccount(const Book& book, const TAccountQuery& query, const TAccountProgress& progress = {});

// Sorts the rows of both sides by date, the c/d row and the spare staying
// last; rows of equal dates keep no defined order.
void SortTAccountByDate(TAccountLedger& ledger);

// Sorts rows 0 .. n - 1 of the four arrays by ascending date, applying every
// move to all four (n no more than the arrays' length).
void VeryQuickSort(std::vector<DateValue>& dates, std::vector<QString>& texts, std::vector<Currency>& amounts,
                   std::vector<std::int32_t>& lines, std::int32_t n);

// The captions under the T: "Total", 10 spaces and the amount; "Balance b/d ",
// 10 spaces and the amount.
QString TAccountTotalCaption(const QString& amountText);
QString BroughtDownCaption(const QString& amountText);
