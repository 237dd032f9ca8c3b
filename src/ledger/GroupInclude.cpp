#include "ledger/GroupInclude.h"

#include "core/EntryFieldNumbers.h"
#include "core/EntryNumbers.h"
#include "core/EntryRules.h"

std::optional<std::int64_t> FirstIncludedNumber(const Book& book, QChar decimalChar)
{
    const QString proposed = NextEntryNumber(book, decimalChar);
    if (proposed.trimmed().isEmpty())
        return std::nullopt;
    const std::int64_t raw = ReadClipboardNumber(proposed, decimalChar).raw();
    std::int64_t whole = raw / Currency::Scale;
    const std::int64_t rest = raw % Currency::Scale;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    const int sign = rest < 0 ? -1 : 1;
    if (twice > Currency::Scale || (twice == Currency::Scale && whole % 2 != 0))
        whole += sign;
    return whole;
}

std::int32_t IncludeGroup(Book& book, const std::vector<EntryLine>& group, DateValue today, QChar decimalChar)
{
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
