#pragma once
// The entries of the journal as the ledger views see them: the bounds of
// the entry that holds a line, found within 100 lines each way, and the
// contra rows of an account's line, one per line on the other side of its
// entry, whose amounts always add up to the account line's own amount.

#include "core/Book.h"
#include "core/Currency.h"
#include "core/EntryRules.h"

#include <cstdint>
#include <vector>

// How far the views look for an entry's ends, each way.
constexpr std::int32_t LedgerEntryReach = 100;

// The entry that holds `line`, looking at most 100 lines back for the
// previous entry's note line and at most 100 lines on for its own; where no
// note lies within reach, the bound reached (or line 0, or LastLine) is the
// entry's end.
EntryBounds LedgerEntryBounds(const Book& book, std::int32_t line);

// The contra line of a row whose entry has no contra line on the other
// side: the row stands against "Balance b/f" (folio 1).
constexpr std::int32_t NoContraLine = -1;

// One contra row: the line on the other side (or NoContraLine) and its
// share of the account line's amount.
struct ContraShare {
    std::int32_t line = 0;
    Currency amount;
};

// The account a contra row names: the contra line's folio, or folio 1
// ("Balance b/f") for a row without a contra line.
Currency ContraFolio(const Book& book, const ContraShare& share);

// The contra rows of journal line `line`: for a debit line the credit lines
// after it in its entry, for a credit line the debit lines before it, each
// with an account number above 0 or with an amount (a line without an
// account that carries an amount is named "No account", never folded into
// another row or into "Balance b/f"). Each row's amount is the contra line's
// amount × the account line's amount ÷ the sum of the contra amounts,
// whatever their signs, rounded to four decimals with the last row taking
// what the rounding left, so the rows add up to the line's amount exactly.
// When the contra amounts add up to 0 the line's amount is shared by their
// sizes instead (equally when every one is 0), so each contra account is
// named and no amount is lost. A line with no contra line gives one row,
// NoContraLine, with its whole amount. Rows go into `rows` (cleared first;
// none for a line that is neither a debit nor a credit); throws
// CurrencyOverflow when a share leaves the range.
void ContraShares(const Book& book, std::int32_t line, std::vector<ContraShare>& rows);
