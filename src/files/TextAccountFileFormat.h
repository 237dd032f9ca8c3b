#pragma once
// What the text and CSV account files share: the result of reading one, the
// walk over its lines, fields split at ",", numbers in the files' plain
// decimal form, dates in the book's style, and the cleaning of texts that
// the writers apply so that every file written reads back the same.

#include "core/Book.h"
#include "core/Currency.h"
#include "core/DateValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

struct SystemLocale;

// A book read from a file, or the reason the file was refused.
struct FileBookResult {
    std::optional<Book> book; // present only when the whole file was read and checked
    QString error;            // the message to show; "" when the file was read
    int line = 0;             // the line of the file that was refused (from 1); 0 for the file as a whole

    bool ok() const { return book.has_value(); }
    static FileBookResult refused(const QString& error, int line = 0);
};

// Why a line of a file was refused: a message naming what could not be
// read, or one of the stop messages, which are shown as they are.
struct LineRefusal {
    QString message;
    bool stop = false;

    static LineRefusal because(const QString& message) { return {message, false}; }
    static LineRefusal stopping(const QString& message) { return {message, true}; }
    explicit operator bool() const { return !message.isEmpty(); }
};

// The refusal of a file at its line `line`; a message that is no stop
// message is introduced by the line's number.
FileBookResult RefuseLine(int line, const LineRefusal& refusal);

// A line longer than this refuses the file: no line the writers produce comes near it.
constexpr qsizetype MaxTextLineBytes = 1024 * 1024;

// Walks the lines of a file, ended by CR LF, LF or CR, skipping blank lines
// (empty or only blanks and tabs), a trailing line break included.
class TextLineReader {
public:
    explicit TextLineReader(const QByteArray& bytes) : m_bytes(bytes) {}

    // The next line that is not blank; false at the end of the file or at a
    // line longer than MaxTextLineBytes (then tooLong() tells).
    bool next(QByteArrayView& line);
    // The number of the line last returned, counting from 1 over every line.
    int lineNumber() const { return m_lineNumber; }
    bool tooLong() const { return m_tooLong; }

    // The refusal for the line that was too long.
    FileBookResult tooLongResult() const;

private:
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
    int m_lineNumber = 0;
    bool m_tooLong = false;
};

// About the number of lines a file holds, to reserve room for its journal.
qsizetype CountLineBreaks(const QByteArray& bytes);

// A rule line is made of "-" characters only.
bool IsRuleLine(QByteArrayView line);
// Empty, or only blanks and tabs.
bool IsBlankField(QByteArrayView field);

// Splits a line at ","; the last field keeps the rest of the line. Returns
// how many fields were found, at most maxFields.
int SplitFields(QByteArrayView line, QByteArrayView* fields, int maxFields);

// A number in the files' form: optional blanks, an optional sign, digits
// with at most one "." (".5" and "5." included), optional blanks. Kept to
// four decimals, halves to even; nothing for any other text or a value
// beyond the currency range.
std::optional<Currency> ParseFileNumber(QByteArrayView text);

// A whole number of up to nine digits between optional blanks; nothing otherwise.
std::optional<int> ParseFileWholeNumber(QByteArrayView text);

// The plain decimal text of the exact value: "." as the decimal point, no
// grouping, no trailing zeros, no point for a whole number ("110.1", "-3").
void AppendPlainDecimal(QByteArray& out, Currency value);
// The printed form of an amount: a blank (a "-" for a negative value), the
// plain decimal text, a blank.
void AppendPrintedAmount(QByteArray& out, Currency value);

// A text as a writer puts it into a file: every line break becomes one
// blank, NUL characters go, and with removeCommas every ",".
QString CleanFileText(const QString& text, bool removeCommas);
// The same with leading and trailing blanks removed, as notes are written.
// A note that this leaves empty although it was not becomes "_", so that
// the entry it ends still ends there when the file is read.
QString CleanFileNote(const QString& note);
// An entry number as the writers put it: trimmed, without NULs, line
// breaks or ",", in the code page.
QByteArray FileEntryNumber(const EntryNumber& id);

// A quoted excerpt of a field for a message, at most 40 characters.
QString QuotedExcerpt(QByteArrayView field);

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

// The accounts a file lists, in file order, before they become a chart.
struct FileChart {
    std::vector<Currency> folios;
    std::vector<QString> names;
    std::vector<std::uint8_t> types; // type codes 0..8

    int size() const { return int(folios.size()); }
    void add(Currency folio, const QString& name, std::uint8_t type);
};

// The most accounts a chart holds (AccountTop is a 16-bit number).
constexpr int MaxChartAccounts = 32768;

// Copies what a text or CSV load keeps of the open book (the settings, the
// groups) into the book read.
void CopySettingsAndGroups(const Book& open, Book& book);

// Makes the accounts the book's chart (padded to at least 14 slots) and
// their names the account-name list.
void SetChartFromFile(Book& book, FileChart&& chart);
