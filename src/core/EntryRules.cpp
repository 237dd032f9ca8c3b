/*
 * Finds an entry by the notes that end entries, and turns its folios, amounts and note into
 * display text. The bounds of an empty journal are 0 and -1, so a loop from first to last does
 * nothing and EntryNoteText returns "".
 */
#include "core/EntryRules.h"

EntryBounds FindEntryBounds(const Book& book, std::int32_t line, std::optional<std::int32_t> scanLimit)
{
    if (book.LastLine < 0)
        return {0, -1};
    // The lines must hold at least LastLine + 1 elements; any beyond that are kept out of the
    // search.
    return FindEntryBounds(std::span<const EntryLine>(book.Lines.data(), std::size_t(book.LastLine) + 1), line,
                           scanLimit);
}

EntryBounds FindEntryBounds(std::span<const EntryLine> lines, std::int32_t line, std::optional<std::int32_t> scanLimit)
{
    const auto lastLine = std::int32_t(lines.size()) - 1;
    if (lastLine < 0)
        return {0, -1};
    line = std::clamp(line, 0, lastLine);
    const std::int64_t reach = scanLimit ? std::max<std::int64_t>(*scanLimit, 0) : std::int64_t(lastLine) + 1;
    const std::int32_t lowest = std::int32_t(std::max<std::int64_t>(0, line - reach));
    const std::int32_t highest = std::int32_t(std::min<std::int64_t>(lastLine, line + reach));
    EntryBounds bounds{lowest, highest};
    for (std::int32_t i = line - 1; i >= lowest; --i) {
        if (EndsEntry(lines[std::size_t(i)])) {
            bounds.first = i + 1;
            break;
        }
    }
    // The highest line needs no test, as it is already the answer when nothing earlier ends the
    // entry.
    for (std::int32_t j = line; j < highest; ++j) {
        if (EndsEntry(lines[std::size_t(j)])) {
            bounds.last = j;
            break;
        }
    }
    return bounds;
}

QString FolioText(Currency folio, const EntryTextRules& rules)
{
    if (folio <= Currency())
        return {};
    QString text = folio.toPlainText(rules.decimalChar);
    // Folios of 0 or less have already returned, so a dash here can only stand for the decimal
    // point: 110.1 becomes "110-1".
    if (rules.folioDash)
        text.replace(rules.decimalChar, QLatin1Char('-'));
    return text;
}

QString AmountText(Currency amount, const EntryTextRules& rules)
{
    return amount > Currency() ? amount.toPlainText(rules.decimalChar) : QString();
}

QString EntryNoteText(const Book& book, EntryBounds bounds)
{
    if (bounds.last < 0 || bounds.last > book.LastLine)
        return {};
    const QString note = book.Lines[std::size_t(bounds.last)].LineNote.trimmed();
    return note == QLatin1String("_") ? QString() : note;
}

std::int32_t ComputeFirstEditableLine(const Book& book)
{
    // With LastLine 100 the result is 70, and 70..100 is 31 lines. In a journal shorter than that
    // the result is negative, which leaves every line editable.
    return book.Settings.AdminPassword.text().isEmpty() ? 0 : book.LastLine - 30;
}
