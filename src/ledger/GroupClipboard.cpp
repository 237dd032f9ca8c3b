/*
 * Turns one entry of a group into clipboard text and reads such text back into lines, leaving the
 * row format to the shared entry clipboard functions. Reading tests the end marker first, then
 * converts row by row, then drops lines without a side, and last sees to it that the final line
 * has a note.
 */
#include "ledger/GroupClipboard.h"

#include "core/LineSides.h"

#include <QStringList>
#include <algorithm>

QString WriteGroupClipboardText(const Book& book, std::span<const EntryLine> group, EntryBounds entry)
{
    const auto last = std::min<std::int64_t>(entry.last, std::int64_t(group.size()) - 1);
    const auto first = std::max<std::int64_t>(entry.first, 0);
    if (last < first)
        return EntryClipboardMarker;
    return WriteEntryClipboardText(book, group.subspan(std::size_t(first), std::size_t(last - first + 1)), QString());
}

PastedEntry ReadGroupClipboardText(const QString& text, QChar readerDecimal)
{
    PastedEntry pasted;
    QStringList rows = text.split(QStringLiteral("\r\n"));
    // Splitting gives at least one row even for empty text, so there is a last row to compare.
    if (rows.constLast() != EntryClipboardMarker)
        return pasted;
    rows.removeLast();
    pasted.problem = PastedEntry::None;
    for (const QString& row : std::as_const(rows)) {
        if (row.trimmed().isEmpty())
            continue;
        std::optional<EntryLine> line = ReadEntryClipboardRow(row, readerDecimal);
        if (!line) {
            pasted.problem = PastedEntry::UnreadableNumber;
            // One unreadable row discards the rows already read, so a caller never gets part of an
            // entry.
            pasted.lines.clear();
            return pasted;
        }
        line->LineNote = line->LineNote.toString().replace(QStringLiteral("~~"), QStringLiteral(","));
        pasted.lines.push_back(*line);
    }
    // Lines of no side are read as a group's lines are read from a file:
    // left out, their notes kept.
    pasted.lines = SidedLines(pasted.lines);
    // This must follow the removal of sideless lines, which can make an earlier line the last one.
    if (!pasted.lines.empty() && pasted.lines.back().LineNote.trimmed().isEmpty())
        pasted.lines.back().LineNote = QStringLiteral("_");
    return pasted;
}
