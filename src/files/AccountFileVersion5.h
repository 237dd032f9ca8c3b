#pragma once
// Conversion of the lines of a version-5 account file, where one old line
// holds a debit side and a credit side, into the lines of the current book.

#include "core/Book.h"

#include <vector>

// One journal or group line of a version-5 file.
struct OldEntryLine {
    DateValue OldLineDate = 0;
    Currency OldDebitAmount;
    Currency OldCreditAmount;
    Currency OldDebitFolio;
    Currency OldCreditFolio;
    QString OldLineNote;
    std::uint8_t OldLineReconciled = 0;
};

// An old note without its NUL characters and without leading and trailing spaces.
QString CleanOldNote(const QString& note);

// Builds the journal from the old lines, one at a time in file order. An old
// line gives a debit line when its debit folio is above 0 or its debit
// amount is not 0, then a credit line likewise; a side with an amount and no
// folio above 0 becomes a line of no account (folio 0). An entry (lines under one entry number) ends
// where the entry number changes and at every old line with both sides, on
// whose credit line it then ends. No note moves to another entry: the
// entry's last line carries the notes of the old lines it was made of,
// joined by a space ("_" when there are none); the note of an old line with
// neither side joins the entry of its own entry number beside it, and is
// lost only when no line of that number is beside it.
class OldJournalConverter {
public:
    void reserve(std::size_t oldLineCount);
    void add(const EntryNumber& entryNumber, const OldEntryLine& old);
    // Makes the result the book's journal. When no old line gave a line,
    // the journal is the empty entry of a new book dated `today`, holding
    // any notes that were read.
    void finishInto(Book& book, DateValue today);

private:
    void append(const EntryNumber& entryNumber, const OldEntryLine& old, std::uint8_t kind, Currency folio,
                Currency amount);
    void keepNoteWithoutLine(const EntryNumber& entryNumber, const QString& note);
    bool entryOpen() const { return m_openFirst < m_lines.size(); }
    void closeEntry();

    std::vector<EntryLine> m_lines;
    std::vector<EntryNumber> m_ids;
    std::size_t m_openFirst = 0; // the first line of the entry being built
    QString m_openNotes;         // the notes of the entry being built
    // Notes of old lines without a side, waiting for a line of their entry number.
    QString m_waitingNotes;
    EntryNumber m_waitingId;
};

// One group line per old line: a debit line on the debit folio when it is
// above 0, else a credit line on the credit folio when that is, else kind 0
// and folio 0; the cleaned note; date, amount and reconciled mark 0. A
// group of no line is the two-line template; a group of one line keeps it.
std::vector<EntryLine> ConvertOldGroup(const std::vector<OldEntryLine>& oldLines);
