#pragma once
// The changes the entry window makes to the journal: the writes of its
// fields, appending a new or pasted entry, adding a line to a compound
// entry, deleting an entry and checking it off. Each takes the book and the
// entry's bounds as the window keeps them; the writes report whether they
// changed anything, so that only real changes mark the book changed.
// Free of widgets.

#include "core/EntryRules.h"

#include <QString>
#include <vector>

class BookSession;

// Every line of the entry gets the date.
bool SetEntryDate(Book& book, EntryBounds bounds, DateValue date);
// Every line of the entry gets the number, fitted to 14 characters.
bool SetEntryNumber(Book& book, EntryBounds bounds, const QString& number);
// The entry's last line takes the note; a blank note is stored as "_", the
// mark of an entry without a note, so the entry keeps its end.
bool SetEntryNote(Book& book, EntryBounds bounds, const QString& note);
// One line's folio or amount; a line outside the journal is left alone.
bool SetLineFolio(Book& book, std::int32_t line, Currency folio);
bool SetLineAmount(Book& book, std::int32_t line, Currency amount);
// Every line of the entry gets the reconcile mark (1 reconciled, 0 not).
bool SetEntryReconciled(Book& book, EntryBounds bounds, std::uint8_t mark);

// The date a text denotes in the style of `session`'s book, today when it
// is none.
DateValue EntryDateOrToday(const QString& text, BookSession& session);

// Appends the lines as a new entry at the end of the journal, every line
// dated `date`. When `numbered`, every line gets the next entry number,
// found as the journal grows by the entry's first line. A blank starting
// entry nobody typed in is replaced (DropUntypedStart). Returns its bounds.
EntryBounds AppendEntry(Book& book, const std::vector<EntryLine>& lines, DateValue date, bool numbered);

// Adds an empty line of `kind` (debit 1, credit 2) to the entry, which must
// be the journal's last: the new line takes the number and date of the line
// above it, the lines are ordered debits first (each kind keeping its
// order) and the note stays on the last line. Returns the entry's new
// bounds; an entry that does not end the journal is left as it is.
EntryBounds AddCompoundLine(Book& book, EntryBounds bounds, std::uint8_t kind);

// Orders the entry's lines by kind, debits first, keeping the order of the
// lines of each kind; the entry numbers stay where they are.
void SortEntryLinesByKind(Book& book, EntryBounds bounds);

// Removes the entry's lines. journalEmptied: fewer than two lines are left,
// so the journal must start afresh; showLine: the line whose entry to show
// next (the entry that followed, or the new last entry).
struct RemovedEntry {
    bool journalEmptied = false;
    std::int32_t showLine = 0;
};
RemovedEntry RemoveEntry(Book& book, EntryBounds bounds);

// Twips the rows of a scrolled entry move up by for each added line.
constexpr std::int32_t CompoundRowOffsetStep = 375;

// The compound-entry scroller after a line was added: shown, with the rows'
// offset and the scroller's maximum, when the rows reach below the box.
struct ScrollerAfterNewLine {
    bool show = false;
    std::int32_t entryBoxOffset = 0;
    std::int32_t maximum = 0;
};
ScrollerAfterNewLine CompoundScrollerAfterNewLine(int boxHeightTwips, int nextRowTop, std::int32_t entryBoxOffset);
