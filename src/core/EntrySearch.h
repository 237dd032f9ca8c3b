#pragma once
// The two jumps of the go-to box and the Balance Point command, as
// computations over the journal: the first line of an entry number, and
// the line after which the journal is balanced.

#include "core/Book.h"

#include <cstdint>
#include <optional>

// The first journal line whose entry number equals the typed text, both
// without leading and trailing blanks and without regard to letter case.
// The text is read as the go-to box holds it, at most 14 characters. An
// empty (or blank) text matches no line.
std::optional<std::int32_t> FindEntryNumber(const Book& book, const QString& typed);

// The status message for a number that no line carries: "Entry number ?
// not found..." with the text as typed in place of every "?".
QString EntryNumberNotFoundMessage(const QString& typed);

// The highest line k such that the debit and credit lines before it add up
// to the same amount (lines of other kinds ignored). When every entry
// balances, k lies in the last entry. Empty journal: no line.
std::optional<std::int32_t> BalancePointLine(const Book& book);
