#pragma once
// The journal and text fields of the text and CSV account files: the
// cleaning of texts that the writers apply so that every file written
// reads back the same, and entry numbers.

#include "core/Book.h"
#include "core/DateValue.h"
#include "files/FileDates.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// A text as a writer puts it into a file: every line break becomes one
// blank, NUL characters go, and with removeCommas every ",".
QString CleanFileText(const QString& text, bool removeCommas);
// A note as the writers put it: cleaned, its leading and trailing blanks
// removed and then every ",".
// A note that this leaves empty although it was not becomes "_", so that
// the entry it ends still ends there when the file is read.
QString CleanFileNote(const QString& note);
// An entry number as the writers put it: trimmed, without NULs, line
// breaks or ",", in the code page.
QByteArray FileEntryNumber(const EntryNumber& id);

// The business name line of a text file. A name made only of "-" (and
// trailing blanks) would read as a rule line, so one more blank is written
// after it, which reading takes off again.
QString BusinessNameLine(const QString& name);
QString BusinessNameOfLine(const QString& line);

// Writes the journal fields both files share, remembering the entry number
// of the line before, since the lines of an entry mostly repeat it.
class JournalFieldWriter {
public:
    void appendEntryNumber(QByteArray& out, const EntryNumber& id);
    // The date as year-month-day, the form every reader reads alike.
    static void appendDate(QByteArray& out, DateValue date) { AppendFileDate(out, date); }
    // "debit,credit,note": the amount in the column of the line's side (none
    // for a line of no side) and the cleaned note.
    static void appendAmountsAndNote(QByteArray& out, const EntryLine& line);

private:
    EntryNumber m_lastId;
    QByteArray m_lastIdText;
    bool m_hasLastId = false;
};

// The last journal line to write: LastLine, within the journal arrays.
std::int32_t LastWrittenLine(const Book& book);

// Remembers the entry number last read, since the lines of an entry share it.
class FileEntryNumberReader {
public:
    const EntryNumber& read(QByteArrayView text);

private:
    QByteArray m_lastText;
    EntryNumber m_last;
    bool m_hasLast = false;
};
