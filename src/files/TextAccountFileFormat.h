#pragma once
// What the text and CSV account files share in reading: the result of
// reading one, the walk over its lines, fields split at ",", and the
// accounts read before they become the chart.

#include "core/Book.h"
#include "core/ChartSlots.h"
#include "core/Currency.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

// A book read from a file, or the reason the file was refused.
struct FileBookResult {
    std::optional<Book> book; // present only when the whole file was read and checked
    QString error;            // the message to show; "" when the file was read
    int line = 0;             // the line of the file that was refused (from 1); 0 for the file as a whole
    bool standsAlone = false; // the message says all (it names the file): shown without the file's name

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

// The most journal lines of `fields` fields the bytes can hold, to reserve
// room for the journal: no more than the lines, nor than the commas allow
// (a file of blank lines holds none).
qsizetype PossibleJournalLines(QByteArrayView bytes, int fields);

// A rule line is made of "-" characters only.
bool IsRuleLine(QByteArrayView line);
// Empty, or only blanks and tabs.
bool IsBlankField(QByteArrayView field);
// Without leading and trailing blanks and tabs.
QByteArrayView TrimBlanks(QByteArrayView text);

// Splits a line at ","; the last field keeps the rest of the line. Returns
// how many fields were found, at most maxFields.
int SplitFields(QByteArrayView line, QByteArrayView* fields, int maxFields);

// A quoted excerpt of a field for a message, at most 40 characters.
QString QuotedExcerpt(QByteArrayView field);

// The accounts a file lists, in file order, before they become a chart.
struct FileChart {
    std::vector<ChartSlot> accounts; // folio, name and type code 0..8

    int size() const { return int(accounts.size()); }
    void add(Currency folio, const QString& name, std::uint8_t type);
    // Why an account of this folio and name cannot join the accounts listed
    // so far: another folio has the name, as the account file stores names
    // (the second could not be found by its name). "" when it can; a
    // nameless account or one without a folio is no account to clash with.
    QString nameClash(Currency folio, const QString& name) const;

private:
    QHash<QString, Currency> m_folioByName; // stored name -> the first folio listed under it
};

// Copies what a text or CSV load keeps of the open book (the settings, the
// groups) into the book read.
void CopySettingsAndGroups(const Book& open, Book& book);

// Makes the accounts the book's chart (padded to at least 14 slots) and
// their names the account-name list.
void SetChartFromFile(Book& book, FileChart&& chart);
