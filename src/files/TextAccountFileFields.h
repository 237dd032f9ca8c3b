#pragma once
// The journal and text fields of the text and CSV account files: the
// cleaning of texts that the writers apply so that every file written
// reads back the same, entry numbers, and dates in the book's date style.

#include "core/Book.h"
#include "core/DateValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

struct SystemLocale;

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

// Reads dates written in the book's date style, remembering the last text
// read, since the lines of a journal mostly repeat the date before them.
class FileDateReader {
public:
    FileDateReader(int style, const SystemLocale& locale) : m_style(style), m_locale(locale) {}
    std::optional<DateValue> read(QByteArrayView text);

private:
    int m_style;
    const SystemLocale& m_locale;
    QByteArray m_lastText;
    DateValue m_lastValue = 0;
    bool m_hasLast = false;
};

// Writes dates in the book's date style, remembering the last one written.
class FileDateWriter {
public:
    FileDateWriter(int style, const SystemLocale& locale) : m_style(style), m_locale(locale) {}
    void append(QByteArray& out, DateValue date);

private:
    int m_style;
    const SystemLocale& m_locale;
    QByteArray m_lastText;
    DateValue m_lastValue = 0;
    bool m_hasLast = false;
};

// Writes the journal fields both files share, remembering the entry number
// and date of the line before, since the lines of an entry mostly repeat them.
class JournalFieldWriter {
public:
    JournalFieldWriter(int dateStyle, const SystemLocale& locale) : m_dates(dateStyle, locale) {}

    void appendEntryNumber(QByteArray& out, const EntryNumber& id);
    void appendDate(QByteArray& out, DateValue date) { m_dates.append(out, date); }
    // "debit,credit,note": the amount in the column of the line's side (none
    // for a line of no side) and the cleaned note.
    static void appendAmountsAndNote(QByteArray& out, const EntryLine& line);

private:
    FileDateWriter m_dates;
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
