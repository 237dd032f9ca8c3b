#include "ledger/GroupClipboard.h"

#include "core/EntryClipboardText.h"

#include <QStringList>
#include <algorithm>

QString WriteGroupClipboardText(const Book& book, std::span<const EntryLine> group, EntryBounds entry,
                                QChar decimalChar)
{
    const auto last = std::min<std::int64_t>(entry.last, std::int64_t(group.size()) - 1);
    const auto first = std::max<std::int64_t>(entry.first, 0);
    if (last < first)
        return EntryClipboardMarker;
    return WriteEntryClipboardText(book, group.subspan(std::size_t(first), std::size_t(last - first + 1)),
                                   decimalChar, QString());
}

std::vector<EntryLine> ReadGroupClipboardText(const QString& text, QChar decimalChar)
{
    std::vector<EntryLine> lines;
    QStringList rows = text.split(QStringLiteral("\r\n"));
    if (rows.constLast() != EntryClipboardMarker)
        return lines;
    rows.removeLast();
    for (const QString& row : std::as_const(rows)) {
        if (row.trimmed().isEmpty())
            continue;
        EntryLine line = ReadEntryClipboardRow(row, decimalChar);
        line.LineNote = line.LineNote.toString().replace(QStringLiteral("~~"), QStringLiteral(","));
        lines.push_back(line);
    }
    if (!lines.empty() && lines.back().LineNote.trimmed().isEmpty())
        lines.back().LineNote = QStringLiteral("_");
    return lines;
}
