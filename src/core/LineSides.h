#pragma once
// Which lines a journal or an entry group may hold: every line is a debit or
// a credit. A line with no side counts nowhere, so it is dropped when it
// books nothing (no folio, no amount) and refused otherwise.

#include "core/Book.h"

#include <optional>
#include <span>
#include <vector>

inline bool HasSide(const EntryLine& line)
{
    return line.LineKind == DebitLine || line.LineKind == CreditLine;
}

// A line with no side that books nothing: neither a folio nor an amount.
inline bool IsEmptySidelessLine(const EntryLine& line)
{
    return !HasSide(line) && line.LineFolio.isZero() && line.LineAmount.isZero();
}

// The first line with no side that books something; none when every line
// is a debit, a credit or empty.
std::optional<std::size_t> FirstBookingSidelessLine(std::span<const EntryLine> lines);

// The debit and credit lines, in order. A dropped line that ends an entry
// hands its note to the kept line before it: that line ends the entry with
// it when it ended none, else adds it to its own note after a blank; a note
// dropped before any kept line goes before the note of the first kept line
// that ends an entry. So the entries keep their ends and no note is lost
// while a line is kept.
std::vector<EntryLine> SidedLines(std::span<const EntryLine> lines);

// Two notes as one: either alone when the other is blank or "_" (no note),
// else both, a blank between.
QString JoinedNotes(const QString& first, const QString& second);
