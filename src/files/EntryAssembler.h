#pragma once
// Builds journal entries from the lines of a text or CSV file, one line at
// a time: reads a line's fields, takes its side from the amount column that
// is filled, keeps the lines of an open entry in order of side, ends an
// entry at the line that carries a note and stops at an entry too big for
// the entry window.

#include "core/Book.h"
#include "files/FileDates.h"
#include "files/TextAccountFileFields.h"
#include "files/TextAccountFileFormat.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

// The fields of one journal line as a file gives them.
struct JournalLineFields {
    QByteArrayView entryNumber;
    QByteArrayView date;
    QByteArrayView folio;
    QByteArrayView debit;
    QByteArrayView credit;
    QByteArrayView note;
    int line = 0; // the line of the file, for the dates' messages
};

// An entry holds at most this many lines without a note before its note line.
constexpr int MaxLinesBeforeNote = 30;

class EntryAssembler {
public:
    // `dayMonth`: the order of day and month of the file's year-last dates, when known.
    explicit EntryAssembler(FileDayMonth dayMonth = FileDayMonth::Unknown) : m_dates(dayMonth) {}

    // Room for this many lines, when the memory is there: a file's lines
    // that cannot all be had are given room as they come.
    void reserve(std::size_t lines);

    // Reads the fields into a line and adds it to the entry being built.
    // Refuses (giving the message) a field that cannot be read and a line
    // that would make the open entry too big.
    //
    // The side is the amount column that is not blank, credit when both are
    // filled; a zero or negative amount keeps its value and side. A line
    // with both columns blank has no side and is not kept: its note ends
    // the entry on the entry's last line (joins the note of the entry
    // before when the entry has no other line). Lines without a note are
    // kept in the order debits, then credits, each in file order; the line
    // with the note comes last and ends the entry. Entry numbers keep their places in
    // file order, as only the line records are ordered.
    LineRefusal add(const JournalLineFields& fields);

    // Closes a last entry that has no note with "_".
    void finish();
    // Finishes and makes the lines the book's journal (LastLine -1 when there is none).
    void finishInto(Book& book);

    // The dates read, to ask after the last line whether one was only guessed.
    const FileDateReader& dates() const { return m_dates; }

    const std::vector<EntryLine>& lines() const { return m_lines; }
    const std::vector<EntryNumber>& entryNumbers() const { return m_ids; }

private:
    void addToEntry(EntryLine&& line);
    // Ends the open entry with the note of a line that was not kept.
    void endEntryWithNote(const QString& note);

    FileDateReader m_dates;
    FileEntryNumberReader m_entryNumbers;
    std::vector<EntryLine> m_lines;
    std::vector<EntryNumber> m_ids;
    std::size_t m_entryFirst = 0; // the first line of the entry being built
    QString m_waitingNote;        // notes of lines not kept, before any kept line
};

// The message of the stop at an entry too big to load.
QString EntryTooBigMessage();
