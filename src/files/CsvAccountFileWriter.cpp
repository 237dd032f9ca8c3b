/*
 * Builds the whole CSV file in memory: the account heading, one line for each chart slot up to the
 * top, the entry heading, then the journal. The names beside the entries come from a table made
 * once from the chart, so no entry line has to search it. The reader compares against the same two
 * heading functions, so a change to either alters what it accepts.
 */
#include "files/CsvAccountFile.h"

#include "files/JournalSteps.h"
#include "files/TextAccountFileFields.h"
#include "files/TextAccountFileNumbers.h"
#include "platform/CodePage.h"

#include <QHash>
#include <algorithm>

namespace {

void endCsvLine(QByteArray& out)
{
    out.append("\r\n", 2);
}

// The names the entry lines give beside their folios: the first account of
// each folio above 0, as the look-up by folio finds it, ready to write.
QHash<std::int64_t, QByteArray> namesByFolio(const Book& book, int top)
{
    QHash<std::int64_t, QByteArray> names;
    names.reserve(top + 1);
    for (int i = 0; i <= top; ++i) {
        const Currency folio = book.AccFolio[std::size_t(i)];
        // insert() would replace an earlier name, so the contains() test keeps the first: with
        // folio 100 in slots 2 and 5, slot 2's name stays.
        if (folio.raw() > 0 && !names.contains(folio.raw()))
            names.insert(folio.raw(), CodePage::encode(CleanFileText(book.AccName[std::size_t(i)], true)));
    }
    return names;
}

void appendCsvAccounts(QByteArray& out, const Book& book, int top)
{
    for (int i = 0; i <= top; ++i) {
        AppendPlainDecimal(out, book.AccFolio[std::size_t(i)]);
        out.append(',');
        out.append(CodePage::encode(CleanFileText(book.AccName[std::size_t(i)], true)));
        out.append(',');
        // Stored types count from 0 and the file's from 1, so 3 is written as "4"; the reader
        // takes the 1 off again.
        out.append(QByteArray::number(int(book.AccType[std::size_t(i)]) + 1));
        endCsvLine(out);
    }
}

void appendCsvJournal(QByteArray& out, const Book& book, int top, const FileProgress& progress)
{
    const QHash<std::int64_t, QByteArray> names = namesByFolio(book, top);
    JournalFieldWriter fields;
    const std::int32_t last = LastWrittenLine(book);
    JournalSteps steps(progress, last);
    for (std::int32_t i = 0; i <= last; ++i) {
        steps.line();
        const EntryLine& line = book.Lines[std::size_t(i)];
        JournalFieldWriter::appendDate(out, line.LineDate);
        out.append(',');
        fields.appendEntryNumber(out, book.LineId[std::size_t(i)]);
        out.append(',');
        AppendPlainDecimal(out, line.LineFolio);
        out.append(',');
        // A folio of 0 or less, or one the chart lacks, leaves the name empty, but its commas are
        // still written because the reader demands seven fields.
        if (line.LineFolio.raw() > 0) {
            const auto name = names.constFind(line.LineFolio.raw());
            if (name != names.constEnd())
                out.append(*name);
        }
        out.append(',');
        JournalFieldWriter::appendAmountsAndNote(out, line);
        endCsvLine(out);
    }
}

} // namespace

QByteArray CsvAccountHeading()
{
    return QByteArrayLiteral("Folio,Account,Type");
}

QByteArray CsvEntryHeading()
{
    return QByteArrayLiteral("Date,ID,AccNumber,Account,Debit,Credit,Details");
}

QByteArray WriteCsvAccountFile(const Book& book, const SystemLocale&, const FileProgress& progress)
{
    // Keeps the loops inside the chart's arrays: with 200 slots and an AccountTop of 250, top is
    // 199.
    const int top = std::min<int>(book.AccountTop, book.chartSlots() - 1);
    QByteArray out;
    // Only an estimate to spare reallocations: 1000 lines and 100 slots reserve 72000 + 3200 + 128
    // = 75328 bytes, and longer text still fits as the array grows.
    out.reserve(qsizetype(book.Lines.size()) * 72 + qsizetype(book.AccFolio.size()) * 32 + 128);
    out.append(CsvAccountHeading());
    endCsvLine(out);
    appendCsvAccounts(out, book, top);
    out.append(CsvEntryHeading());
    endCsvLine(out);
    appendCsvJournal(out, book, top, progress);
    return out;
}
