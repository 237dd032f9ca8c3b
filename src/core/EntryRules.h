#pragma once
// The rules of entries in the journal, shared by every window that reads it:
// where an entry starts and ends, how folios and amounts are written as
// plain text, the entry's note and which lines may still be edited.

#include "core/Book.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

// An entry has at most this many debit lines and this many credit lines
// that the entry window, the clipboard and the entry groups can hold.
constexpr int RowsPerSide = 31;

// The first and last journal line of one entry; the last holds its note.
struct EntryBounds {
    std::int32_t first = 0;
    std::int32_t last = 0;
    friend bool operator==(const EntryBounds&, const EntryBounds&) = default;
};

// A line ends its entry when its note holds more than blanks.
inline bool EndsEntry(const EntryLine& line)
{
    return !line.LineNote.isBlank();
}

// The entry that holds `line` (taken into 0..LastLine). Its first line
// follows the nearest line above that ends an entry (or is line 0); its last
// line is the nearest line at or below that ends one, or the journal's last
// line. Without a limit the walks go to the journal's ends, however long the
// entry is; with `scanLimit` each walk looks at most that many lines away
// and stops there, as views that page through the journal do.
EntryBounds FindEntryBounds(const Book& book, std::int32_t line,
                            std::optional<std::int32_t> scanLimit = std::nullopt);
// The same rule over any run of lines (an entry group's lines 0..size - 1).
EntryBounds FindEntryBounds(std::span<const EntryLine> lines, std::int32_t line,
                            std::optional<std::int32_t> scanLimit = std::nullopt);

// How the rows write numbers: the system's decimal character, and "-" in
// its place in folios when the book asks for folio dashes.
struct EntryTextRules {
    QChar decimalChar = QLatin1Char('.');
    bool folioDash = false;
};

// The plain form of a folio as a row shows it ("" for 0 or less).
QString FolioText(Currency folio, const EntryTextRules& rules);

// The plain form of an amount as a row shows it ("" for 0 or less).
QString AmountText(Currency amount, const EntryTextRules& rules);

// The entry's note as shown: the trimmed note of its last line, "" for "_".
QString EntryNoteText(const Book& book, EntryBounds bounds);

// The lowest line at which an entry may start and still be edited: with an
// administrator password only the last 31 lines of the journal.
std::int32_t ComputeFirstEditableLine(const Book& book);
