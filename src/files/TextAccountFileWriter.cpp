/*
 * Writes a book as text in one buffer: caption, business name, type legend, accounts, column names
 * and journal, with a rule line after each. The reader finds its place by counting these rules, so
 * adding, dropping or moving one would make it take one section for another. The language of the
 * system plays no part, as the locale parameter is unused.
 */
#include "files/TextAccountFile.h"

#include "files/JournalSteps.h"
#include "files/TextAccountFileFields.h"
#include "files/TextAccountFileNumbers.h"
#include "platform/CodePage.h"

#include <algorithm>

namespace {

// The numbers match the codes appendAccounts writes, where type 0 is "1". The reader skips this
// legend.
const char* const TypeLegend[] = {"1-Current Asset",
                                  "2-Current Liabilitie",
                                  "3-Non Current Asset",
                                  "4-Non Current Liabilitie",
                                  "5-COGS",
                                  "6-Revenue",
                                  "7-Expense",
                                  "8-Capital",
                                  "9-Other"};

void endLine(QByteArray& out)
{
    out.append("\r\n", 2);
}

void appendRule(QByteArray& out)
{
    out.append(80, '-');
    endLine(out);
}

void appendAccounts(QByteArray& out, const Book& book)
{
    // The top index is included in the loop, so it is held to the last slot that exists.
    const int top = std::min<int>(book.AccountTop, book.chartSlots() - 1);
    // One pass over the chart per type groups the accounts by type while keeping chart order
    // within each. Slots with a zero folio are left out.
    for (int type = 0; type < 9; ++type) {
        for (int i = 0; i <= top; ++i) {
            if (book.AccType[std::size_t(i)] != type || book.AccFolio[std::size_t(i)].isZero())
                continue;
            out.append(char('1' + type));
            out.append('-');
            AppendPlainDecimal(out, book.AccFolio[std::size_t(i)]);
            out.append(',');
            out.append(CodePage::encode(CleanFileText(book.AccName[std::size_t(i)], false)));
            endLine(out);
        }
    }
}

void appendTextJournal(QByteArray& out, const Book& book, const FileProgress& progress)
{
    JournalFieldWriter fields;
    // The progress steps and the loop share this last index; below 0, no line is written.
    const std::int32_t last = LastWrittenLine(book);
    JournalSteps steps(progress, last);
    for (std::int32_t i = 0; i <= last; ++i) {
        steps.line();
        const EntryLine& line = book.Lines[std::size_t(i)];
        fields.appendEntryNumber(out, book.LineId[std::size_t(i)]);
        out.append(',');
        JournalFieldWriter::appendDate(out, line.LineDate);
        out.append(',');
        AppendPlainDecimal(out, line.LineFolio);
        out.append(',');
        JournalFieldWriter::appendAmountsAndNote(out, line);
        endLine(out);
    }
}

} // namespace

QByteArray WriteTextAccountFile(const Book& book, const QString& caption, const SystemLocale&,
                                const FileProgress& progress)
{
    QByteArray out;
    // Only an estimate to avoid repeated growth; a longer text still fits, as the array grows by
    // itself.
    out.reserve(qsizetype(book.Lines.size()) * 56 + qsizetype(book.AccFolio.size()) * 32 + 2048);
    // With this letter in front, a caption made only of "-" is not taken for a rule line, which
    // would shift every section.
    out.append('m');
    out.append(CodePage::encode(CleanFileText(caption, false)));
    endLine(out);
    appendRule(out);
    out.append(CodePage::encode(BusinessNameLine(book.Settings.BusinessName)));
    endLine(out);
    appendRule(out);
    for (const char* legend : TypeLegend) {
        out.append(legend);
        endLine(out);
    }
    appendRule(out);
    appendAccounts(out, book);
    appendRule(out);
    out.append("ID,Date,Account,Debit,Credit,Details");
    endLine(out);
    appendRule(out);
    appendTextJournal(out, book, progress);
    // The sixth rule, which ends the journal for the reader.
    appendRule(out);
    return out;
}
