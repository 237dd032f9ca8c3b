#include "ledger/GroupInclude.h"

#include "core/EntryNumbers.h"
#include "core/EntryRules.h"
#include "core/LeadingNumber.h"
#include "core/LineSides.h"

std::optional<std::int64_t> FirstIncludedNumber(const Book& book, QChar decimalChar)
{
    QString proposed = NextEntryNumber(book, decimalChar);
    if (proposed.trimmed().isEmpty())
        return std::nullopt;
    // The proposal is this program's own text: at most 14 characters of
    // digits, a "-" and decimalChar. Its digits are rounded once, exactly:
    // rounding to four decimals first would take 3.49995 up to 4.
    proposed.replace(decimalChar, QLatin1Char('.'));
    const LeadingDecimal number = ReadLeadingDecimal(proposed);
    std::int64_t whole = number.wholeDigits.isEmpty() ? 0 : number.wholeDigits.toLongLong();
    const QString& fraction = number.fractionDigits; // no trailing zeros
    if (!fraction.isEmpty()) {
        const char16_t first = fraction.front().unicode();
        const bool half = first == u'5' && fraction.size() == 1;
        if (first > u'5' || (first == u'5' && !half) || (half && whole % 2 != 0))
            ++whole;
    }
    return number.negative ? -whole : whole;
}

std::int32_t IncludeGroup(Book& book, const std::vector<EntryLine>& stored, DateValue today, QChar decimalChar)
{
    // A line with no side would count nowhere (and the loader refuses a
    // journal that holds one): only debits and credits are booked.
    const std::vector<EntryLine> group = SidedLines(stored);
    if (!group.empty())
        DropUntypedStart(book);
    std::optional<std::int64_t> number;
    if (book.Settings.AutoIncrementId == 1)
        number = FirstIncludedNumber(book, decimalChar);
    const std::int32_t first = book.LastLine + 1;
    book.resizeJournal(book.LastLine + std::int32_t(group.size()));
    for (std::size_t j = 0; j < group.size(); ++j) {
        const std::size_t k = std::size_t(first) + j;
        EntryLine& added = book.Lines[k];
        added = group[j];
        added.LineDate = today;
        added.LineReconciled = 0;
        book.LineId[k] = number ? QString::number(*number) : QString();
        if (EndsEntry(group[j]) && number)
            ++*number;
    }
    if (!group.empty() && !EndsEntry(book.Lines[std::size_t(book.LastLine)]))
        book.Lines[std::size_t(book.LastLine)].LineNote = QStringLiteral("_");
    return book.LastLine;
}
