/*
 * Turns the bytes of a CSV account file into a book in one forward pass: the first line must be
 * the account heading, the lines up to the entry heading fill the chart, and those after it go to
 * the entry assembler. Chart and entries join a book only when the last line has passed, so a
 * refused file yields no half-filled one. If the dates turn out to call for month first, a fresh
 * decoder reads the same bytes again from the start. A load then completes the book from the open
 * one.
 */
#include "files/CsvAccountFile.h"

#include "core/StoredNames.h"
#include "files/EntryAssembler.h"
#include "files/JournalSteps.h"
#include "files/TextAccountFileNumbers.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

constexpr int AccountFields = 3;
constexpr int EntryFields = 7;

// Good for one pass only: the line reader moves forward and finish() moves the chart out, so a
// second reading needs a new object. The bytes are held by reference and must outlive it.
class CsvAccountFileDecoder {
public:
    CsvAccountFileDecoder(const QByteArray& bytes, const QString& fileName, CsvReading reading, FileDayMonth dayMonth,
                          const FileProgress& progress)
        : m_bytes(bytes), m_lines(bytes), m_fileName(fileName), m_reading(reading), m_entries(dayMonth),
          m_steps(progress, LastLineOfAtMost(PossibleJournalLines(bytes, EntryFields)))
    {
    }

    FileBookResult decode()
    {
        QByteArrayView line;
        if (!m_lines.next(line) || line != QByteArrayView(CsvAccountHeading())) {
            // next() also returns false for an over-long line, so that is asked first; otherwise
            // such a file would be reported as one of the wrong kind.
            if (m_lines.tooLong())
                return m_lines.tooLongResult();
            FileBookResult refusal = FileBookResult::refused(
                m_fileName + (m_reading == CsvReading::Load ? QStringLiteral(" is not a Norvale 6 CSV file")
                                                            : QStringLiteral(" is not a standard Norvale CSV file")),
                m_lines.lineNumber());
            refusal.standsAlone = true;
            return refusal;
        }
        bool entries = false;
        while (m_lines.next(line)) {
            LineRefusal refusal;
            if (entries) {
                m_steps.line();
                refusal = readEntryLine(line);
            } else if (line == QByteArrayView(CsvEntryHeading())) {
                // Only the first entry heading switches over; a later one is read as an entry line
                // like its neighbours.
                entries = true;
                m_entries.reserve(std::size_t(PossibleJournalLines(m_bytes, EntryFields)));
            } else {
                refusal = readAccountLine(line);
            }
            if (refusal)
                return RefuseLine(m_lines.lineNumber(), refusal);
        }
        // The loop ends at an over-long line just as at the end of the file. Without this check
        // the lines before it would pass for the whole file.
        if (m_lines.tooLong())
            return m_lines.tooLongResult();
        // Without the heading no line was read as an entry, so an insertion goes on with accounts
        // alone and an empty journal.
        if (!entries && m_reading == CsvReading::Load)
            return FileBookResult::refused(QStringLiteral("The file has no line \"%1\" before its entries: it is "
                                                          "not a complete CSV account file.")
                                               .arg(QLatin1String(CsvEntryHeading())));
        // The line named is that of the guessed date, not the last one read; 0 means that none was
        // guessed.
        if (const int line = m_entries.dates().guessedLine())
            return RefuseLine(line, LineRefusal::because(m_entries.dates().guessedReason()));
        return finish();
    }

    // Has an answer only after decode(), which feeds the dates in.
    bool readAgainMonthFirst() const { return m_entries.dates().readAgainMonthFirst(); }

private:
    // "folio,name,type" with the type code 1 to 9.
    LineRefusal readAccountLine(QByteArrayView line)
    {
        // The slot beyond the expected three lets a surplus field show in the count: "10,Bank,1,x"
        // gives 4 and is refused.
        QByteArrayView fields[AccountFields + 1];
        const int count = SplitFields(line, fields, AccountFields + 1);
        if (count > AccountFields)
            return LineRefusal::stopping(QStringLiteral("Stopping Too many comers in the imported csv ACCOUNT line"));
        if (count < AccountFields)
            return LineRefusal::because(
                QStringLiteral("An account line has three fields separated by \",\" (folio, name, type); this "
                               "one has %1.")
                    .arg(count));
        // Parsed as a Currency, the type the chart keeps folios in, while the type code must be a
        // whole number.
        const std::optional<Currency> folio = ParseFileNumber(fields[0]);
        if (!folio)
            return LineRefusal::because(QStringLiteral("The folio %1 is not a number.").arg(QuotedExcerpt(fields[0])));
        const std::optional<int> type = ParseFileWholeNumber(fields[2]);
        if (!type || *type < 1 || *type > 9)
            return LineRefusal::because(
                QStringLiteral("The account type %1 is not a type code from 1 to 9.").arg(QuotedExcerpt(fields[2])));
        if (m_chart.size() >= MaxChartAccounts)
            return LineRefusal::because(
                QStringLiteral("The chart of accounts holds more than %1 accounts.").arg(MaxChartAccounts));
        // The clash is looked for with the decoded name in the form that is stored, not with the
        // raw bytes of the field.
        const QString name = AccountNameFrom(CodePage::decode(fields[1]));
        if (const QString clash = m_chart.nameClash(*folio, name); !clash.isEmpty())
            return LineRefusal::because(clash);
        // The file counts types from 1 and the book from 0, so "4" is stored as 3; the range check
        // above keeps the result within 0 to 8.
        m_chart.add(*folio, name, std::uint8_t(*type - 1));
        return {};
    }

    // "Date,ID,AccNumber,Account,Debit,Credit,Details"; the account name is not read.
    LineRefusal readEntryLine(QByteArrayView line)
    {
        QByteArrayView fields[EntryFields + 1];
        const int count = SplitFields(line, fields, EntryFields + 1);
        if (count > EntryFields)
            return LineRefusal::stopping(m_reading == CsvReading::Load
                                             ? QStringLiteral("Stopping, Too many comers in imported csv ENTRY line")
                                             : QStringLiteral("Stopping, Too many comers in imported csv entry line"));
        if (count < EntryFields)
            return LineRefusal::because(QStringLiteral("An entry line has seven fields separated by \",\" (date, "
                                                       "entry number, folio, account, debit, credit, details); "
                                                       "this one has %1.")
                                            .arg(count));
        // The entry number goes before the date here, the reverse of the file's order, and
        // fields[3], the account name, is left out: the folio alone ties the line to its account.
        return m_entries.add({fields[1], fields[0], fields[2], fields[4], fields[5], fields[6], m_lines.lineNumber()});
    }

    FileBookResult finish()
    {
        Book book;
        SetChartFromFile(book, std::move(m_chart));
        m_entries.finishInto(book);
        FileBookResult result;
        result.book = std::move(book);
        return result;
    }

    const QByteArray& m_bytes;
    TextLineReader m_lines;
    QString m_fileName;
    CsvReading m_reading;
    EntryAssembler m_entries;
    FileChart m_chart;
    JournalSteps m_steps;
};

} // namespace

FileBookResult ReadCsvContent(const QByteArray& bytes, const QString& fileName, CsvReading reading,
                              const FileProgress& progress)
{
    CsvAccountFileDecoder decoder(bytes, fileName, reading, FileDayMonth::Unknown, progress);
    FileBookResult read = decoder.decode();
    // Only a pass that succeeded is repeated, and the second result stands even when it is a
    // refusal.
    if (read.ok() && decoder.readAgainMonthFirst())
        return CsvAccountFileDecoder(bytes, fileName, reading, FileDayMonth::MonthFirst, progress).decode();
    return read;
}

FileBookResult ReadCsvAccountFile(const QByteArray& bytes, const Book& open, const QString& fileName,
                                  const SystemLocale&, DateValue today, const FileProgress& progress)
{
    FileBookResult read = ReadCsvContent(bytes, fileName, CsvReading::Load, progress);
    if (!read.ok())
        return read;
    // A reference into the result, so the settings and the starting journal below land in the book
    // that is returned.
    Book& book = *read.book;
    CopySettingsAndGroups(open, book);
    if (book.LastLine < 0)
        NewStartJournal(book, today);
    return read;
}
