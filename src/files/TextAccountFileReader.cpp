/*
 * Reads a text account file into a new book by counting its rule lines: section 1 holds the
 * business name, 3 the accounts and 5 the journal, and lines in other sections are passed over.
 * The decoder walks the lines once, sending accounts to a FileChart and journal lines to an
 * EntryAssembler, and stops at the first refusal. Only after the whole walk does finish build the
 * book from these, together with the settings and groups of the open book. ReadTextAccountFile may
 * run a second decoder when the dates of the first ask for a month-first reading.
 */
#include "files/TextAccountFile.h"

#include "core/StoredNames.h"
#include "files/EntryAssembler.h"
#include "files/JournalSteps.h"
#include "files/TextAccountFileFields.h"
#include "files/TextAccountFileNumbers.h"
#include "platform/CodePage.h"

namespace {

// Sections of the file as counted by the rule lines before them.
constexpr int BusinessSection = 1;
constexpr int AccountSection = 3;
constexpr int JournalSection = 5;

constexpr int JournalFields = 6;

class TextAccountFileDecoder {
public:
    // The decoder keeps references to the bytes and the open book, so both must outlive it. The
    // possible line count sizes both the progress steps and the room reserved for entries.
    TextAccountFileDecoder(const QByteArray& bytes, const Book& open, FileDayMonth dayMonth, DateValue today,
                           const FileProgress& progress)
        : m_lines(bytes), m_open(open), m_entries(dayMonth), m_today(today),
          m_steps(progress, LastLineOfAtMost(PossibleJournalLines(bytes, JournalFields)))
    {
        m_entries.reserve(std::size_t(PossibleJournalLines(bytes, JournalFields)));
    }

    FileBookResult decode()
    {
        QByteArrayView line;
        while (m_lines.next(line)) {
            if (IsRuleLine(line)) {
                // The rule line after the journal moves on to section 6, so nothing below it is
                // read as an entry.
                ++m_section;
                continue;
            }
            // Stays empty, which means no refusal, for the business name and for sections that are
            // passed over.
            LineRefusal refusal;
            if (m_section == JournalSection) {
                m_steps.line();
                refusal = readJournalLine(line);
            }
            else if (m_section == AccountSection)
                refusal = readAccountLine(line);
            else if (m_section == BusinessSection)
                m_businessName = BusinessNameOfLine(CodePage::decode(line));
            if (refusal)
                return RefuseLine(m_lines.lineNumber(), refusal);
        }
        // next returns false both at the end and at a line that is too long. Without this check a
        // file cut off in its journal would pass as complete.
        if (m_lines.tooLong())
            return m_lines.tooLongResult();
        // Only the rule lines are required: a file that reaches section 5 without a single entry
        // is accepted.
        if (m_section < JournalSection)
            return FileBookResult::refused(
                QStringLiteral("The file has no journal section: it is not a text account file. A text account "
                               "file has a rule line of \"-\" before and after its business name, its account "
                               "types, its accounts and its column names."));
        // Asked after the last line, when every date in the file has been seen. A line number
        // other than 0 refuses the file although each line could be read by itself.
        if (const int line = m_entries.dates().guessedLine())
            return RefuseLine(line, LineRefusal::because(m_entries.dates().guessedReason()));
        return finish();
    }

    // Has its answer from the dates met in decode, so it is to be asked after that call.
    bool readAgainMonthFirst() const { return m_entries.dates().readAgainMonthFirst(); }

private:
    // "t-folio,name": the type code 1 to 9, "-", the folio, ",", the name.
    LineRefusal readAccountLine(QByteArrayView line)
    {
        // The length test comes first because the tests after it look at the first two characters.
        if (line.size() < 2 || line[0] < '1' || line[0] > '9' || line[1] != '-')
            return LineRefusal::because(
                QStringLiteral("An account line begins with its type code 1 to 9 and \"-\": %1.")
                    .arg(QuotedExcerpt(line)));
        const qsizetype comma = line.indexOf(',');
        if (comma < 0)
            return LineRefusal::because(QStringLiteral("An account line has \",\" between its folio and its name: %1.")
                                            .arg(QuotedExcerpt(line)));
        // The first two characters are known to be a digit and "-", so the comma is at 2 or later
        // and the length cannot be negative. "1-,Cash" gives an empty folio, which is then refused
        // as no number.
        const QByteArrayView folioText = line.sliced(2, comma - 2);
        const std::optional<Currency> folio = ParseFileNumber(folioText);
        if (!folio)
            return LineRefusal::because(QStringLiteral("The folio %1 is not a number.").arg(QuotedExcerpt(folioText)));
        if (m_chart.size() >= MaxChartAccounts)
            return LineRefusal::because(
                QStringLiteral("The chart of accounts holds more than %1 accounts.").arg(MaxChartAccounts));
        // Only the first comma separates, so any later one still belongs to the name.
        const QString name = AccountNameFrom(CodePage::decode(line.sliced(comma + 1)));
        // Must come before add, which would otherwise list the account without any objection.
        if (const QString clash = m_chart.nameClash(*folio, name); !clash.isEmpty())
            return LineRefusal::because(clash);
        // The file counts types from 1 and the chart from 0: '1' is stored as 0 and '9' as 8.
        m_chart.add(*folio, name, std::uint8_t(line[0] - '1'));
        return {};
    }

    // "ID,Date,Account,Debit,Credit,Details". The writer leaves no "," in a
    // field, so a seventh field means a "," where none belongs (a decimal
    // comma, say): every later field would shift, so the line is refused.
    LineRefusal readJournalLine(QByteArrayView line)
    {
        // The extra place lets SplitFields report a seventh field. With only six, details such as
        // "Rent, May" would keep their comma unnoticed in the last field.
        QByteArrayView fields[JournalFields + 1];
        const int count = SplitFields(line, fields, JournalFields + 1);
        if (count > JournalFields)
            return LineRefusal::because(QStringLiteral("A journal line has six fields separated by \",\" (entry "
                                                       "number, date, folio, debit, credit, details); this one "
                                                       "has more. Amounts are written with \".\" as the decimal "
                                                       "point and no grouping."));
        if (count < JournalFields)
            return LineRefusal::because(QStringLiteral("A journal line has six fields separated by \",\" (entry "
                                                       "number, date, folio, debit, credit, details); this one "
                                                       "has %1.")
                                            .arg(count));
        return m_entries.add({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], m_lines.lineNumber()});
    }

    // Moves the chart out of the decoder, so it can run only once. The open book's settings are
    // copied first, because the business name from the file is then set over them.
    FileBookResult finish()
    {
        Book book;
        CopySettingsAndGroups(m_open, book);
        SetChartFromFile(book, std::move(m_chart));
        m_entries.finishInto(book);
        // A LastLine below 0 means that no entry came out of the file, so the book is given a new
        // journal with today's date.
        if (book.LastLine < 0)
            NewStartJournal(book, m_today);
        if (m_businessName != book.Settings.BusinessName.text())
            book.Settings.BusinessName = m_businessName;
        FileBookResult result;
        result.book = std::move(book);
        return result;
    }

    TextLineReader m_lines;
    const Book& m_open;
    EntryAssembler m_entries;
    DateValue m_today;
    FileChart m_chart;
    QString m_businessName;
    int m_section = 0;
    JournalSteps m_steps;
};

} // namespace

FileBookResult ReadTextAccountFile(const QByteArray& bytes, const Book& open, const SystemLocale&, DateValue today,
                                   const FileProgress& progress)
{
    TextAccountFileDecoder decoder(bytes, open, FileDayMonth::Unknown, today, progress);
    FileBookResult read = decoder.decode();
    // The second pass needs a fresh decoder, as the first has used up its lines and given away its
    // chart. Its result replaces the first one entirely, even when it is a refusal. A first pass
    // that was refused is returned as it is.
    if (read.ok() && decoder.readAgainMonthFirst())
        return TextAccountFileDecoder(bytes, open, FileDayMonth::MonthFirst, today, progress).decode();
    return read;
}
